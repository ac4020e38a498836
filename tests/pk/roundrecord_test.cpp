// The record of PK rounds: awkward names survive a write and read back the
// same, by this program and by Python's csv module as a spreadsheet would;
// a damaged file is moved aside with its bytes; an unwritable folder is
// reported as a failure, never as success.
#include "pk/roundrecord.h"
#include "support/files.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace {

const QByteArray bom("\xEF\xBB\xBF");
const QByteArray heading = bom + "开始时间,结束时间,时长,棒棒糖队,小黄鸭队,棒棒糖队得分,小黄鸭队得分,胜方\r\n";

RoundLine awkward(int n)
{
    return {QStringLiteral("2026-12-13 20:0%1:00").arg(n), QStringLiteral("2026-12-13 20:1%1:00").arg(n),
            QStringLiteral("5:00"),
            QStringLiteral("糖,糖 \"甜\" 队"),
            QStringLiteral("鸭\r\n二行\n三行 \U0001F986\U00020000"),
            QStringLiteral("1314"), QStringLiteral(""), QStringLiteral("\"")};
}

QStringList fieldsOf(const RoundLine& line)
{
    return {line.start, line.end, line.length, line.lollipopName, line.duckName, line.lollipopTotal, line.duckTotal,
            line.winner};
}

// The file's rows as Python's csv reader sees them, heading included.
QList<QStringList> readByPython(const QString& path)
{
    QProcess python;
    python.start(QStringLiteral("python3"),
                 {QStringLiteral("-c"),
                  QStringLiteral("import csv, json, sys\n"
                                 "with open(sys.argv[1], encoding='utf-8-sig', newline='') as f:\n"
                                 "    sys.stdout.write(json.dumps(list(csv.reader(f)), ensure_ascii=True))\n"),
                  path});
    if (!python.waitForFinished(30000) || python.exitCode() != 0) {
        qWarning() << python.readAllStandardError();
        return {};
    }
    QList<QStringList> rows;
    for (const QJsonValue row : QJsonDocument::fromJson(python.readAllStandardOutput()).array()) {
        QStringList fields;
        for (const QJsonValue field : row.toArray())
            fields << field.toString();
        rows << fields;
    }
    return rows;
}

} // namespace

class RoundRecordTest : public QObject {
    Q_OBJECT
private slots:
    void awkwardNamesReadBack();
    void damaged_data();
    void damaged();
    void damagedFileThatCannotBeMovedIsNeverOverwritten();
    void unwritableFolderFails();
    void sameStartAddedOnceWhenAsked();
    void clearLeavesTheHeading();
};

void RoundRecordTest::awkwardNamesReadBack()
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("sub/rounds.csv"));
    {
        RoundRecord record(file);
        QVERIFY(record.lines().isEmpty());
        QVERIFY(record.append(awkward(1)));
        QVERIFY(record.append(awkward(2)));
        QVERIFY(record.exportTo(dir.filePath(QStringLiteral("export.csv"))));
    }
    RoundRecord again(file);
    QCOMPARE(again.lines(), (QList<RoundLine>{awkward(1), awkward(2)}));
    QVERIFY(again.keptAside().isEmpty());

    const QByteArray exported = support::readFile(dir.filePath(QStringLiteral("export.csv")));
    QVERIFY(exported.startsWith(heading));
    QCOMPARE(exported, support::readFile(file));
    const QList<QStringList> rows = readByPython(dir.filePath(QStringLiteral("export.csv")));
    QCOMPARE(rows.size(), 3);
    QCOMPARE(rows[0], RoundRecord::headings());
    QCOMPARE(rows[1], fieldsOf(awkward(1)));
    QCOMPARE(rows[2], fieldsOf(awkward(2)));
}

void RoundRecordTest::damaged_data()
{
    QTest::addColumn<QByteArray>("bytes");
    const QByteArray row = "a,b,5:00,c,d,1,2,c\r\n";
    QTest::newRow("no byte-order mark") << heading.mid(3) + row;
    QTest::newRow("another heading") << bom + "start,end\r\n" + row;
    QTest::newRow("a line of seven fields") << heading + "a,b,5:00,c,d,1,2\r\n";
    QTest::newRow("a quote never closed") << heading + "a,b,5:00,\"c,d,1,2,c\r\n";
    QTest::newRow("a quote inside a field") << heading + "a,b,5:00,c\"x,d,1,2,c\r\n";
    QTest::newRow("bytes that are not UTF-8") << heading + "a,b,5:00,\xB0\xF4,d,1,2,c\r\n";
    QTest::newRow("empty") << QByteArray();
}

void RoundRecordTest::damaged()
{
    QFETCH(QByteArray, bytes);
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("rounds.csv"));
    support::writeFile(file, bytes);

    RoundRecord record(file);
    QVERIFY(record.lines().isEmpty());
    QVERIFY(record.keptAside().startsWith(file + QStringLiteral(".damaged-")));
    QCOMPARE(support::readFile(record.keptAside()), bytes);
    QVERIFY(record.append(awkward(1)));
    QCOMPARE(RoundRecord(file).lines(), QList<RoundLine>{awkward(1)});
    QCOMPARE(support::readFile(record.keptAside()), bytes);
}

void RoundRecordTest::damagedFileThatCannotBeMovedIsNeverOverwritten()
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("rounds.csv"));
    const QByteArray bytes = "not a record";
    support::writeFile(file, bytes);
    // Everyone may read the folder and the file; no one but its owner may change the folder.
    const auto readable = QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther;
    const auto enterable = readable | QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther;
    QVERIFY(QFile::setPermissions(file, readable | QFile::WriteOwner));
    QVERIFY(QFile::setPermissions(dir.path(), enterable));
    {
        support::Unprivileged user;
        RoundRecord record(file);
        QVERIFY(record.lines().isEmpty());
        QVERIFY(record.stuck());
        QVERIFY(!record.append(awkward(1)));
        QVERIFY(!record.clear());
    }
    QVERIFY(QFile::setPermissions(dir.path(), enterable | QFile::WriteOwner));
    QCOMPARE(support::readFile(file), bytes);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("rounds.csv")});
}

void RoundRecordTest::unwritableFolderFails()
{
    QTemporaryDir dir;
    // A file where the folder should be: nothing can be written under it.
    support::writeFile(dir.filePath(QStringLiteral("blocked")), "x");
    RoundRecord record(dir.filePath(QStringLiteral("blocked/rounds.csv")));
    QVERIFY(!record.append(awkward(1)));
    QCOMPARE(record.lines(), QList<RoundLine>{awkward(1)});
    QVERIFY(!record.exportTo(dir.filePath(QStringLiteral("blocked/export.csv"))));
}

void RoundRecordTest::sameStartAddedOnceWhenAsked()
{
    QTemporaryDir dir;
    RoundRecord record(dir.filePath(QStringLiteral("rounds.csv")));
    QVERIFY(record.append(awkward(1)));
    RoundLine sameStart = awkward(1);
    sameStart.end = QStringLiteral("later");
    QVERIFY(record.append(sameStart, true));
    QCOMPARE(record.lines().size(), 1);
    QVERIFY(record.append(sameStart));
    QCOMPARE(record.lines().size(), 2);
}

void RoundRecordTest::clearLeavesTheHeading()
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("rounds.csv"));
    RoundRecord record(file);
    QVERIFY(record.append(awkward(1)));
    QVERIFY(record.clear());
    QCOMPARE(support::readFile(file), heading);
    QVERIFY(RoundRecord(file).lines().isEmpty());
}

QTEST_GUILESS_MAIN(RoundRecordTest)
#include "roundrecord_test.moc"
