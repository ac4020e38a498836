// The guess limit's file as the game reads and the guess-limit window saves
// it: whatever the file holds, the limit reads by the text rules, reading
// never changes the file, and a save that cannot be written keeps the old file.
#include "core/guessing.h"
#include "games/guessinglimitfile.h"
#include "support/files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

using support::writeFile;
using support::readFile;
using support::Unprivileged;

namespace {

const QFile::Permissions everyoneReads = QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther;
const QFile::Permissions everyoneEnters = everyoneReads | QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther;

} // namespace

class GuessingLimitFileTest : public QObject {
    Q_OBJECT
private slots:
    void theFileIsInTheRunDirectory()
    {
        QCOMPARE(guessing::limitFile(QStringLiteral("/opt/vorlix")), QStringLiteral("/opt/vorlix/gameset203345.ini"));
    }

    void limitReadsByTheRules_data()
    {
        QTest::addColumn<QByteArray>("file"); // "<none>" for no file
        QTest::addColumn<int>("limit");
        QTest::newRow("no file") << QByteArray("<none>") << 0;
        QTest::newRow("saved limit") << QByteArray("[set]\r\nguess=3\r\n") << 3;
        QTest::newRow("negative limit") << QByteArray("[set]\nguess=-3\n") << -3;
        QTest::newRow("full-width digits") << QByteArray("[set]\nguess=\xA3\xB1\xA3\xB5\n") << 15;
        QTest::newRow("garbage") << QByteArray("\x00\xFF[set\x00guess=\x81\n\x80\r\r", 16) << 0;
        QTest::newRow("no section") << QByteArray("guess=5\n") << 0;
        QTest::newRow("only another section") << QByteArray("[other]\nguess=5\n") << 0;
        QTest::newRow("letters") << QByteArray("[set]\nguess=three\n") << 0;
        QTest::newRow("10 MB before the entry") << QByteArray(10 << 20, 'z') + "\n[set]\nguess=4\n" << 4;
        // The value is cut at 10240 digits, far beyond 64 bits: 0.
        QTest::newRow("10 MB value") << QByteArray("[set]\nguess=") + QByteArray(10 << 20, '9') << 0;
    }
    void limitReadsByTheRules()
    {
        QFETCH(QByteArray, file);
        QFETCH(int, limit);
        QTemporaryDir dir;
        const QString path = guessing::limitFile(dir.path());
        if (file != "<none>")
            writeFile(path, file);
        QCOMPARE(guessing::limitOf(guessing::readLimit(path)), limit);
        if (file != "<none>")
            QCOMPARE(readFile(path), file);
        else
            QVERIFY(!QFile::exists(path));
    }

    void aFolderInPlaceOfTheFile()
    {
        QTemporaryDir dir;
        const QString path = guessing::limitFile(dir.path());
        QVERIFY(QDir().mkdir(path));
        QCOMPARE(guessing::readLimit(path), std::string());
        QVERIFY(!guessing::saveLimit(path, "5"));
        QVERIFY(QFileInfo(path).isDir());
    }

    void anUnreadableFileIsReadAsEmptyAndKept()
    {
        QTemporaryDir dir;
        const QString path = guessing::limitFile(dir.path());
        writeFile(path, "[set]\nguess=3\n");
        QVERIFY(QFile::setPermissions(dir.path(), everyoneEnters | QFile::WriteOwner));
        QVERIFY(QFile::setPermissions(path, QFile::WriteOwner));
        {
            Unprivileged user;
            QCOMPARE(guessing::readLimit(path), std::string());
            QVERIFY(!guessing::saveLimit(path, "5"));
        }
        QVERIFY(QFile::setPermissions(path, everyoneReads | QFile::WriteOwner));
        QCOMPARE(readFile(path), QByteArray("[set]\nguess=3\n"));
    }

    void aRunDirectoryThatCannotBeWrittenKeepsTheOldFile()
    {
        QTemporaryDir dir;
        const QString path = guessing::limitFile(dir.path());
        writeFile(path, "[set]\nguess=3\n");
        QVERIFY(QFile::setPermissions(path, everyoneReads | QFile::WriteOwner));
        QVERIFY(QFile::setPermissions(dir.path(), everyoneEnters));
        {
            Unprivileged user;
            QCOMPARE(guessing::readLimit(path), std::string("3"));
            QVERIFY(!guessing::saveLimit(path, "7"));
        }
        QVERIFY(QFile::setPermissions(dir.path(), everyoneEnters | QFile::WriteOwner));
        QCOMPARE(readFile(path), QByteArray("[set]\nguess=3\n"));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"gameset203345.ini"});
    }

    void saveWritesTheTextAsTyped_data()
    {
        QTest::addColumn<QByteArray>("before"); // "<none>" for no file
        QTest::addColumn<QByteArray>("typed");
        QTest::addColumn<QByteArray>("after");
        QTest::newRow("creates the file") << QByteArray("<none>") << QByteArray("100") << QByteArray("[set]\nguess=100\n");
        QTest::newRow("negative as typed") << QByteArray("[set]\r\nguess=3\r\n") << QByteArray("-3")
                                           << QByteArray("[set]\r\nguess=-3\r\n");
        QTest::newRow("empty") << QByteArray("[set]\nguess=3\n") << QByteArray() << QByteArray("[set]\nguess=\n");
        QTest::newRow("garbage is kept around the new entry")
            << QByteArray("\x00\xFF\n", 3) << QByteArray("12") << QByteArray("\x00\xFF\n[set]\nguess=12\n", 18);
    }
    void saveWritesTheTextAsTyped()
    {
        QFETCH(QByteArray, before);
        QFETCH(QByteArray, typed);
        QFETCH(QByteArray, after);
        QTemporaryDir dir;
        const QString path = guessing::limitFile(dir.path());
        if (before != "<none>")
            writeFile(path, before);
        QVERIFY(guessing::saveLimit(path, typed.toStdString()));
        QCOMPARE(readFile(path), after);
        QCOMPARE(QByteArray::fromStdString(guessing::readLimit(path)), typed);
    }
};

QTEST_GUILESS_MAIN(GuessingLimitFileTest)
#include "guessinglimitfile_test.moc"
