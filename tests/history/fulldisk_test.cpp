// Every file the program writes, saved onto a full disk: the save is refused,
// the good file already there stays whole, no temporary file is left, and once
// there is room the same save goes through. Run by ctest inside a mount
// namespace of its own with a tiny file system at $VORLIX_SMALL_DISK.
#include "history/tallystore.h"

#include "core/tallyfile.h"
#include "gui/appsettings.h"
#include "gui/ini.h"
#include "gui/modalwatch.h"
#include "gui/program.h"
#include "support/files.h"
#include "support/tallyboard.h"

#include <QDir>
#include <QFile>

using support::readFile;
using support::writeFile;

namespace {

QDir smallDisk()
{
    return QDir(qEnvironmentVariable("VORLIX_SMALL_DISK"));
}

// Takes every free block of the disk; removing the file gives them back.
void fillDisk(const QString& filler)
{
    QFile file(filler);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
    const QByteArray block(4096, 'x');
    while (file.write(block) > 0) { // the last write may be short, the one after it fails
    }
    QCOMPARE(file.error(), QFileDevice::ResourceError); // no space left
}

} // namespace

class FullDiskTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void plainFiles_data();
    void plainFiles();
    void tallyKeptAndReported();
};

void FullDiskTest::init()
{
    QVERIFY2(smallDisk().exists() && !qEnvironmentVariableIsEmpty("VORLIX_SMALL_DISK"), "run by ctest on a small disk");
    for (const QString& name : smallDisk().entryList(QDir::Files | QDir::Hidden | QDir::System))
        QVERIFY(smallDisk().remove(name));
}

void FullDiskTest::plainFiles_data()
{
    QTest::addColumn<QString>("writer");
    QTest::addColumn<QByteArray>("good"); // the file as an earlier save left it
    QTest::newRow("skin engine") << "engine" << QByteArray("MZ an engine written by the last start");
    QTest::newRow("guessing limit") << "ini" << QByteArray("[set]\r\nguess=50\r\n");
    QTest::newRow("settings") << "settings" << QByteArray("{\n    \"overlay\": \"on\"\n}\n");
}

void FullDiskTest::plainFiles()
{
    QFETCH(QString, writer);
    QFETCH(QByteArray, good);
    const QString path = smallDisk().filePath("file");
    const QString filler = smallDisk().filePath("filler");
    writeFile(path, good);

    const auto save = [&] {
        if (writer == "engine")
            return gui::writeBytes(path, "MZ a newer engine");
        if (writer == "ini")
            return gui::writeIni(path, "set", "guess", "99");
        return gui::AppSettings(path).setValue("overlayPort", "20526");
    };
    fillDisk(filler);
    QVERIFY(!save());
    QCOMPARE(readFile(path), good);
    QCOMPARE(smallDisk().entryList(QDir::Files | QDir::Hidden), QStringList({"file", "filler"}));

    QVERIFY(QFile::remove(filler));
    QVERIFY(save());
    QVERIFY(readFile(path) != good);
}

void FullDiskTest::tallyKeptAndReported()
{
    const QString path = smallDisk().filePath("tally.state");
    const QString filler = smallDisk().filePath("filler");
    support::TallyBoard board;
    TallyStore store(path);
    store.follow(board.tally, true);
    store.writePending();
    const QByteArray good = readFile(path);
    QCOMPARE(tallyfile::decode(good.toStdString()).outcome, tallyfile::Outcome::Read);

    QStringList reports;
    gui::ModalWatch watch([&](QWidget* box) {
        reports << gui::windowTexts(box);
        gui::pressButton(box, "确定");
    });
    fillDisk(filler);
    board.click("按钮2");
    store.writePending();
    QCOMPARE(reports.size(), 1);
    QVERIFY2(reports.first().contains("比分无法保存"), qPrintable(reports.first()));
    QCOMPARE(readFile(path), good);
    QCOMPARE(store.readPrevious().found, TallyStore::Found::Open);

    QVERIFY(QFile::remove(filler));
    board.click("按钮2");
    store.writePending();
    QCOMPARE(store.readPrevious().state, board.tally.state());
}

QTEST_MAIN(FullDiskTest)
#include "fulldisk_test.moc"
