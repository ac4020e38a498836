// Line breaking of name lists on widths in whole units: where each line of
// a paragraph ends.
#include "core/namelines.h"

#include <QTest>

namespace {

// "a" a letter one unit wide, "W" one three units wide, " " a space, "," a comma.
std::vector<namelines::Cluster> clustersOf(const char* text)
{
    // Each character becomes exactly one cluster, so a cluster index is also a byte offset into
    // the text; linesOf relies on this to cut each line out of the original string.
    std::vector<namelines::Cluster> clusters;
    for (const char* c = text; *c; ++c) {
        switch (*c) {
        case ' ': clusters.push_back({1, namelines::Kind::Space}); break;
        case ',': clusters.push_back({1, namelines::Kind::Separator}); break;
        case 'W': clusters.push_back({3, namelines::Kind::Letter}); break;
        default: clusters.push_back({1, namelines::Kind::Letter}); break;
        }
    }
    return clusters;
}

QStringList linesOf(const char* text, double width)
{
    const auto clusters = clustersOf(text);
    QStringList lines;
    // The loop has no increment of its own: each pass moves first to the end that lineEnd
    // returned, so lines follow on without gaps or overlaps until every cluster is placed.
    for (std::size_t first = 0; first < clusters.size();) {
        // lineEnd gives the index one past the last cluster of the line that begins at first; for
        // "aa aa" at width 4 it returns 3 ("aa "), then 5 on the next pass.
        const std::size_t end = namelines::lineEnd(clusters, first, width);
        // An end not past first would make the loop spin forever, so the helper stops and returns
        // a single line that can never match an expected list.
        if (end <= first)
            return {QStringLiteral("no progress")};
        lines << QString::fromLatin1(text + first, qsizetype(end - first));
        first = end;
    }
    return lines;
}

} // namespace

class NameLinesTest : public QObject {
    Q_OBJECT
private slots:
    void lines_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("width");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("all on one line") << "aaa aa" << 6.0 << QStringList{"aaa aa"};
        QTest::newRow("a name that does not fit moves whole") << "aaa aaa" << 5.0 << QStringList{"aaa ", "aaa"};
        QTest::newRow("the space before a name counts") << "aa aa" << 4.0 << QStringList{"aa ", "aa"};
        QTest::newRow("spaces at a line's end hang") << "aaaa    aa" << 4.0 << QStringList{"aaaa    ", "aa"};
        QTest::newRow("a name wider than the line breaks anywhere") << "aaaaaaa" << 3.0 << QStringList{"aaa", "aaa", "a"};
        QTest::newRow("only the long name breaks") << "aa aaaaaaa aa" << 4.0 << QStringList{"aa ", "aaaa", "aaa ", "aa"};
        QTest::newRow("a comma parts names and takes room") << "aa,aa,aa" << 6.0 << QStringList{"aa,aa,", "aa"};
        // W is 3 units on a line of 2, yet lineEnd must still take it alone, or the line starting
        // at it would make no progress.
        QTest::newRow("a wide character wider than the line stands alone") << "Wa" << 2.0 << QStringList{"W", "a"};
        QTest::newRow("wide characters by width, not by count") << "WW WWW" << 7.0 << QStringList{"WW ", "WW", "W"};
        QTest::newRow("leading spaces of a paragraph") << "  aaaaa" << 3.0 << QStringList{"  ", "aaa", "aa"};
    }
    void lines()
    {
        QFETCH(QString, text);
        QFETCH(double, width);
        QFETCH(QStringList, lines);
        // The texts hold only ASCII letters, spaces and commas, so the Latin-1 bytes map one to
        // one onto the clusters built from them.
        QCOMPARE(linesOf(text.toLatin1().constData(), width), lines);
    }
};

QTEST_GUILESS_MAIN(NameLinesTest)
#include "namelines_test.moc"
