// The crash-safe tally's file format: what is written reads back exactly;
// a damaged or foreign file is told apart from a newer version's.
#include "core/tallyfile.h"

#include <QtTest>

#include <string>

using tallyfile::Outcome;
using tallyfile::Saved;

// Both types are registered with the meta-type system so they can be the types of QtTest data
// columns and pass through QFETCH.
Q_DECLARE_METATYPE(Saved)
Q_DECLARE_METATYPE(Outcome)

namespace {

// Fields with the bytes a format might trip over: newlines, colons, digits
// at the front, NUL, GB18030 bytes, an empty text.
const Saved sample{false,
                   {"\x20\xb6\xd3\x20\xd4\xb1\x20", "", "1314", "12:3\n4", std::string("a\0b", 3), "\n", "99\n\n"}};

} // namespace

class TallyFileTest : public QObject {
    Q_OBJECT
private slots:
    void roundTrip_data();
    void roundTrip();
    void damaged_data();
    void damaged();
    void everyCutShortFileIsDamaged();
    void newerVersionIsRecognised();
};

void TallyFileTest::roundTrip_data()
{
    QTest::addColumn<Saved>("saved");
    QTest::newRow("open, awkward bytes") << sample;
    QTest::newRow("closed") << Saved{true, sample.fields};
    QTest::newRow("no fields") << Saved{false, {}};
}

void TallyFileTest::roundTrip()
{
    QFETCH(Saved, saved);
    // The value goes to its file form and back in one step, so every field must survive: the empty
    // one, the NUL inside "a\0b", the leading digits and the embedded newlines and colons.
    const tallyfile::Decoded decoded = tallyfile::decode(tallyfile::encode(saved));
    QCOMPARE(decoded.outcome, Outcome::Read);
    QVERIFY(decoded.saved == saved);
}

void TallyFileTest::damaged_data()
{
    QTest::addColumn<QByteArray>("bytes");
    const std::string good = tallyfile::encode(sample);
    // withByte copies the good encoding and overwrites one byte at a place found by searching for
    // known text, so the position follows the layout rather than a fixed offset.
    const auto withByte = [&](std::size_t at, char byte) {
        std::string bytes = good;
        bytes[at] = byte;
        return QByteArray::fromStdString(bytes);
    };
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("garbage") << QByteArray("\x89PNG\r\n\x1a\n not a tally at all");
    QTest::newRow("foreign text") << QByteArray("{\"overlay\": \"on\"}\n");
    // The field "1314" is changed to "2314": the length stays the same, so only a check on the
    // content can notice it.
    QTest::newRow("a field byte changed") << withByte(good.find("1314"), '2');
    // "closed " is 7 bytes long, so adding 7 to where "closed 0" starts lands on the flag digit,
    // which turns 0 into 1.
    QTest::newRow("closed flag changed") << withByte(good.find("closed 0") + 7, '1');
    // The byte two from the end is taken as part of the checksum and swapped for a byte that
    // surely differs: '1' if it was '0', otherwise '0'.
    QTest::newRow("checksum changed") << withByte(good.size() - 2, good[good.size() - 2] == '0' ? '1' : '0');
    // A version of 0 or a version that is not a number must count as damage, not as a newer
    // format.
    QTest::newRow("version zero") << QByteArray("VORLIX TALLY\nversion 0\n");
    QTest::newRow("version not a number") << QByteArray("VORLIX TALLY\nversion x\n");
    // Even one extra byte after a complete file makes it damaged.
    QTest::newRow("trailing bytes") << QByteArray::fromStdString(good + "x");
}

void TallyFileTest::damaged()
{
    QFETCH(QByteArray, bytes);
    QCOMPARE(tallyfile::decode(bytes.toStdString()).outcome, Outcome::Damaged);
}

void TallyFileTest::everyCutShortFileIsDamaged()
{
    const std::string good = tallyfile::encode(sample);
    // Each proper prefix is tried, from the empty one up to one byte short; the failing length is
    // printed so the cut can be found.
    for (std::size_t length = 0; length < good.size(); ++length)
        QVERIFY2(tallyfile::decode(good.substr(0, length)).outcome == Outcome::Damaged, qPrintable(QString::number(length)));
}

void TallyFileTest::newerVersionIsRecognised()
{
    // A later format may change everything after its first two lines.
    QCOMPARE(tallyfile::decode("VORLIX TALLY\nversion 2\nsomething else entirely").outcome, Outcome::Newer);
    // A newer version is recognised from its header alone, with nothing after it.
    QCOMPARE(tallyfile::decode("VORLIX TALLY\nversion 17\n").outcome, Outcome::Newer);
}

QTEST_GUILESS_MAIN(TallyFileTest)
#include "tallyfile_test.moc"
