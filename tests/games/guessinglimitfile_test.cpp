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

// Granting a right to owner, group and others together means the bits hold for whichever account
// the Unprivileged scope runs the checks under.
const QFile::Permissions everyoneReads = QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther;
// With execute added, a folder can be entered and its existing files opened by path, but no entry
// can be created, renamed or removed in it.
const QFile::Permissions everyoneEnters = everyoneReads | QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther;
// With write added for every class, a folder can also take new entries, which a save needs
// whenever it creates a file or replaces one by renaming.
const QFile::Permissions everyoneWrites = everyoneEnters | QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther;

} // namespace

// Each test builds files in temporary folders and may narrow permissions before an Unprivileged
// block. Afterwards it restores enough rights to read the results back with support::readFile.
class GuessingLimitFileTest : public QObject {
    Q_OBJECT
private slots:
    // The path is simply the run directory joined with the fixed file name, with nothing in
    // between.
    void theFileIsInTheRunDirectory()
    {
        QCOMPARE(guessing::limitFile(QStringLiteral("/opt/vorlix")), QStringLiteral("/opt/vorlix/gameset203345.ini"));
    }

    // Beside the program where it can be, else in the configuration folder
    // (made when first needed); a file that is there is the one read and saved.
    void limitIsKeptWhereItCanBe_data()
    {
        // besideBefore is the file in the run directory before the test, and configBefore is the
        // file in home's config/vorlix folder.
        QTest::addColumn<QByteArray>("besideBefore"); // "<none>" for no file
        QTest::addColumn<QByteArray>("configBefore");
        // runWritable decides whether the run folder gets write rights. systemFolder is passed
        // unchanged as LimitFile's third argument.
        QTest::addColumn<bool>("runWritable");
        QTest::addColumn<bool>("systemFolder");
        // readBefore is the raw text read before saving, empty when no file is found.
        QTest::addColumn<QByteArray>("readBefore");
        // saved is what save("9") must return.
        QTest::addColumn<bool>("saved");              // "9"
        QTest::addColumn<QByteArray>("besideAfter");
        QTest::addColumn<QByteArray>("configAfter");
        const QByteArray none("<none>");
        const QByteArray three("[set]\nguess=3\n");
        const QByteArray four("[set]\nguess=4\n");
        const QByteArray nine("[set]\nguess=9\n");
        // No file anywhere and a writable, non-system run folder: the save lands beside the
        // program. If the run folder cannot take files (next row) or is a system folder (row
        // after), the save creates config/vorlix instead.
        QTest::newRow("beside the program") << none << none << true << false << QByteArray() << true << nine << none;
        QTest::newRow("run folder takes no file") << none << none << false << false << QByteArray() << true << none << nine;
        QTest::newRow("system folder is never written") << none << none << true << true << QByteArray() << true << none << nine;
        // An existing configuration file is read ("4") and replaced there, even though the run
        // folder could take a new file.
        QTest::newRow("the configuration folder's file stays the limit's")
            << none << four << true << false << QByteArray("4") << true << none << nine;
        // A file beside the program wins over the configuration file: "3" is read and replaced
        // beside it, and the configuration file keeps its "4".
        QTest::newRow("a file beside the program comes first, in a system folder too")
            << three << four << true << true << QByteArray("3") << true << nine << four;
        // The beside file is read, but it cannot be replaced in a read-only run folder. Save
        // reports false and no configuration file appears as a fallback.
        QTest::newRow("a file beside the program that cannot be replaced")
            << three << none << false << false << QByteArray("3") << false << three << none;
    }
    void limitIsKeptWhereItCanBe()
    {
        QFETCH(QByteArray, besideBefore);
        QFETCH(QByteArray, configBefore);
        QFETCH(bool, runWritable);
        QFETCH(bool, systemFolder);
        QFETCH(QByteArray, readBefore);
        QFETCH(bool, saved);
        QFETCH(QByteArray, besideAfter);
        QFETCH(QByteArray, configAfter);
        // run plays the program's folder. home holds the configuration path, which exists only if
        // configBefore asked for it.
        QTemporaryDir run;
        QTemporaryDir home;
        const QString config = home.filePath(QStringLiteral("config/vorlix"));
        if (besideBefore != "<none>")
            writeFile(guessing::limitFile(run.path()), besideBefore);
        if (configBefore != "<none>") {
            QVERIFY(QDir().mkpath(config));
            writeFile(guessing::limitFile(config), configBefore);
        }
        // Folders everyone may write, but the run folder only where it takes files.
        for (const QString& folder : {home.path(), config})
            QVERIFY(QFile::setPermissions(folder, everyoneWrites) || !QFileInfo::exists(folder));
        // Without write, the run folder can still be entered, so a file already beside the program
        // stays readable.
        QVERIFY(QFile::setPermissions(run.path(), runWritable ? everyoneWrites : everyoneEnters));
        // The LimitFile is built before the Unprivileged block, with the folder choices it needs
        // passed in.
        const guessing::LimitFile file(run.path(), config, systemFolder);
        {
            // Inside this block the permission bits set above decide what read and save may do.
            Unprivileged user;
            QCOMPARE(QByteArray::fromStdString(file.read()), readBefore);
            QCOMPARE(file.save("9"), saved);
            // After a failed save the read must still give the old value, which shows that the
            // failing save did not touch the file.
            QCOMPARE(QByteArray::fromStdString(file.read()), saved ? QByteArray("9") : readBefore);
        }
        // Owner write is restored on the run folder so the checks below, and the temporary
        // folder's removal, are not blocked.
        QVERIFY(QFile::setPermissions(run.path(), everyoneEnters | QFile::WriteOwner));
        QCOMPARE(readFile(guessing::limitFile(run.path())), besideAfter);
        QCOMPARE(readFile(guessing::limitFile(config)), configAfter);
    }

    // Each row is a file's exact bytes and the integer limitOf must make of what readLimit
    // returns.
    void limitReadsByTheRules_data()
    {
        QTest::addColumn<QByteArray>("file"); // "<none>" for no file
        QTest::addColumn<int>("limit");
        // With no file, readLimit gives an empty string and limitOf turns that into 0.
        QTest::newRow("no file") << QByteArray("<none>") << 0;
        // CRLF line endings are accepted like plain "\n".
        QTest::newRow("saved limit") << QByteArray("[set]\r\nguess=3\r\n") << 3;
        QTest::newRow("negative limit") << QByteArray("[set]\nguess=-3\n") << -3;
        QTest::newRow("full-width digits") << QByteArray("[set]\nguess=\xA3\xB1\xA3\xB5\n") << 15;
        // The explicit length 16 keeps the embedded NUL bytes, because a QByteArray built from a
        // bare char pointer stops at the first NUL.
        QTest::newRow("garbage") << QByteArray("\x00\xFF[set\x00guess=\x81\n\x80\r\r", 16) << 0;
        // An entry before any section header does not count as the limit.
        QTest::newRow("no section") << QByteArray("guess=5\n") << 0;
        QTest::newRow("only another section") << QByteArray("[other]\nguess=5\n") << 0;
        // A value that is not a number gives 0.
        QTest::newRow("letters") << QByteArray("[set]\nguess=three\n") << 0;
        // 10 << 20 is 10,485,760 bytes on one line, and the entry after that line must still be
        // found.
        QTest::newRow("10 MB before the entry") << QByteArray(10 << 20, 'z') + "\n[set]\nguess=4\n" << 4;
        // The value is cut at 10240 digits, far beyond 64 bits: 0.
        QTest::newRow("10 MB value") << QByteArray("[set]\nguess=") + QByteArray(10 << 20, '9') << 0;
    }
    // The file's bytes are compared again after reading, so any rewrite by the reader would fail
    // the row. With no file, the reader must not create one.
    void limitReadsByTheRules()
    {
        QFETCH(QByteArray, file);
        QFETCH(int, limit);
        QTemporaryDir dir;
        const QString path = guessing::limitFile(dir.path());
        if (file != "<none>")
            writeFile(path, file);
        // readLimit returns the value as raw text and limitOf converts it, so "-3" becomes -3.
        QCOMPARE(guessing::limitOf(guessing::readLimit(path)), limit);
        if (file != "<none>")
            QCOMPARE(readFile(path), file);
        else
            QVERIFY(!QFile::exists(path));
    }

    // A folder with the file's name reads as empty, cannot be saved over, and must still be a
    // folder afterwards.
    void aFolderInPlaceOfTheFile()
    {
        QTemporaryDir dir;
        const QString path = guessing::limitFile(dir.path());
        QVERIFY(QDir().mkdir(path));
        QCOMPARE(guessing::readLimit(path), std::string());
        QVERIFY(!guessing::saveLimit(path, "5"));
        QVERIFY(QFileInfo(path).isDir());
    }

    // The file keeps only the owner's write bit, so it cannot be read. Reading gives an empty
    // string, and save must still fail rather than write over what it could not read.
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
        // Read rights come back only to check that the old contents survived byte for byte.
        QVERIFY(QFile::setPermissions(path, everyoneReads | QFile::WriteOwner));
        QCOMPARE(readFile(path), QByteArray("[set]\nguess=3\n"));
    }

    // The file stays readable, but its folder may only be entered, so nothing can be created or
    // renamed inside it.
    void aRunDirectoryThatCannotBeWrittenKeepsTheOldFile()
    {
        QTemporaryDir dir;
        const QString path = guessing::limitFile(dir.path());
        writeFile(path, "[set]\nguess=3\n");
        QVERIFY(QFile::setPermissions(path, everyoneReads | QFile::WriteOwner));
        QVERIFY(QFile::setPermissions(dir.path(), everyoneEnters));
        {
            Unprivileged user;
            // The read still works and gives "3", while the save of "7" must report false.
            QCOMPARE(guessing::readLimit(path), std::string("3"));
            QVERIFY(!guessing::saveLimit(path, "7"));
        }
        QVERIFY(QFile::setPermissions(dir.path(), everyoneEnters | QFile::WriteOwner));
        QCOMPARE(readFile(path), QByteArray("[set]\nguess=3\n"));
        // Hidden entries are listed too, so a leftover dot-file from a failed save would show up
        // beside the limit file.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"gameset203345.ini"});
    }

    void saveWritesTheTextAsTyped_data()
    {
        QTest::addColumn<QByteArray>("before"); // "<none>" for no file
        QTest::addColumn<QByteArray>("typed");
        QTest::addColumn<QByteArray>("after");
        // With no file, the save writes a new section and entry with "\n" endings.
        QTest::newRow("creates the file") << QByteArray("<none>") << QByteArray("100") << QByteArray("[set]\nguess=100\n");
        // Replacing the value keeps the file's CRLF endings. The typed "-3" is written as it was
        // typed.
        QTest::newRow("negative as typed") << QByteArray("[set]\r\nguess=3\r\n") << QByteArray("-3")
                                           << QByteArray("[set]\r\nguess=-3\r\n");
        // Empty text writes an empty value, which reads back as empty.
        QTest::newRow("empty") << QByteArray("[set]\nguess=3\n") << QByteArray() << QByteArray("[set]\nguess=\n");
        // The unreadable bytes are kept as they were and the section is appended after them. The
        // lengths 3 and 18 keep the leading NUL in both arrays.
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
        // Whatever save writes must read back byte for byte as it was typed.
        QVERIFY(guessing::saveLimit(path, typed.toStdString()));
        QCOMPARE(readFile(path), after);
        QCOMPARE(QByteArray::fromStdString(guessing::readLimit(path)), typed);
    }
};

// Runs the tests with a core application only, since no widget is created here.
QTEST_GUILESS_MAIN(GuessingLimitFileTest)
#include "guessinglimitfile_test.moc"
