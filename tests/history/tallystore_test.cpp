// The crash-safe tally: the file after a sequence of changes (the first at
// once, those hard on its heels together, one made before the store followed
// the tally as soon as it does), the clean end, and what the next
// start does with every kind of file it finds (none, closed, left open,
// damaged, newer, read-only, values no typing could give).
#include "history/resumetally.h"
#include "history/tallystore.h"

#include "support/tallyboard.h"
#include "core/tallyfile.h"
#include "gui/modalwatch.h"
#include "gui/program.h"
#include "support/files.h"

#include <QFile>
#include <QTemporaryDir>

using support::writeFile;

namespace {

QByteArray bytesOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

tallyfile::Decoded decodedFile(const QString& path)
{
    return tallyfile::decode(bytesOf(path).toStdString());
}

// A file as an earlier run left it, holding a tally with these totals.
QByteArray savedTally(bool closed, const std::string& lollipop, const std::string& duck)
{
    const std::string members = "\x20\xb6\xd3\x20\xd4\xb1\x20";
    return QByteArray::fromStdString(tallyfile::encode(
        {closed, {"\xba\xec\xb6\xd3" /* 红队 */, members, lollipop, duck, "", "\xd0\xa1\xc3\xf7" /* 小明 */, ""}}));
}

QString shown(const QWidget* control)
{
    return gui::decode(gui::text(control));
}

} // namespace

class TallyStoreTest : public QObject {
    Q_OBJECT
private slots:
    void fileAfterChanges();
    void cleanEndMarksClosed();
    void failedWriteReportedOnce();
    void changeBeforeFollowing_data();
    void changeBeforeFollowing();
    void nextStart_data();
    void nextStart();
};

void TallyStoreTest::fileAfterChanges()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("sub/tally.state");
    support::TallyBoard board;
    TallyStore store(path);
    store.follow(board.tally, false);
    QVERIFY(!QFile::exists(path));

    // The first change after a quiet spell is on disk at once; those that
    // follow it wait for the spacing and are written together.
    board.click("按钮7");
    QVERIFY(!store.pending());
    store.writePending(); // the write under way, on its thread
    QCOMPARE(decodedFile(path).saved.fields[2], "1314");
    for (const char* button : {"按钮2", "按钮12"})
        board.click(button);
    gui::setText(board.ui.编辑框5, gui::encode("甲\n乙"));
    board.view.时钟2_tick();
    QVERIFY(store.pending());
    QCOMPARE(decodedFile(path).saved.fields[2], "1314");
    QTRY_VERIFY(!store.pending());
    store.writePending();

    const tallyfile::Decoded decoded = decodedFile(path);
    QCOMPARE(decoded.outcome, tallyfile::Outcome::Read);
    QVERIFY(!decoded.saved.closed);
    QCOMPARE(decoded.saved.fields.size(), size_t(7));
    QCOMPARE(decoded.saved.fields[2], "1324");
    QCOMPARE(decoded.saved.fields[3], "199");
    QCOMPARE(decoded.saved.fields[4], "1125");
    QCOMPARE(gui::decode(decoded.saved.fields[5]), "甲\n乙");
    QCOMPARE(store.readPrevious().found, TallyStore::Found::Open);
    QCOMPARE(store.readPrevious().state, board.tally.state());

    // After a quiet spell the next change is again written at once.
    QTest::qWait(2 * TallyStore::writeSpacingMs);
    board.click("按钮9");
    QVERIFY(!store.pending());
    store.writePending();
    QCOMPARE(decodedFile(path).saved.fields[3], "209");
}

void TallyStoreTest::cleanEndMarksClosed()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("tally.state");
    TallyStore store(path);
    TallyState last;
    {
        support::TallyBoard board;
        store.follow(board.tally, false);
        board.click("按钮14");
        board.click("按钮14");
        last = board.tally.state();
    } // the main window goes first at the end; the store keeps what it saw
    QVERIFY(store.pending());
    gui::runExitRoutines();
    QVERIFY(!store.pending());
    QCOMPARE(store.readPrevious().found, TallyStore::Found::Closed);
    QCOMPARE(store.readPrevious().state, last);
}

void TallyStoreTest::failedWriteReportedOnce()
{
    QTemporaryDir dir;
    writeFile(dir.filePath("blocker"), "a file where the folder should be");
    support::TallyBoard board;
    TallyStore store(dir.filePath("blocker/tally.state"));
    QStringList reports;
    gui::ModalWatch watch([&](QWidget* box) {
        reports << gui::windowTexts(box);
        gui::pressButton(box, "确定");
    });
    store.follow(board.tally, false);
    for (int i = 0; i < 3; ++i) {
        board.click("按钮2");
        store.writePending();
    }
    QCOMPARE(reports.size(), 1);
    QVERIFY2(reports.first().contains("blocker"), qPrintable(reports.first()));
    QVERIFY(!store.writing());
    QCOMPARE(shown(board.ui.编辑框1), "30");
}

// A click between the window showing and the store following it is on disk
// as soon as the store follows, with no later change to carry it.
void TallyStoreTest::changeBeforeFollowing_data()
{
    QTest::addColumn<QByteArray>("file"); // as the last run left it; empty: none
    QTest::newRow("no file") << QByteArray();
    QTest::newRow("closed cleanly") << savedTally(true, "1314", "521");
}

void TallyStoreTest::changeBeforeFollowing()
{
    QFETCH(QByteArray, file);
    QTemporaryDir dir;
    const QString path = dir.filePath("tally.state");
    if (!file.isNull())
        writeFile(path, file);
    support::TallyBoard board;
    TallyStore store(path);
    board.click("按钮2");
    QCOMPARE(resumeTally(store, board.tally), false);
    store.writePending();

    const tallyfile::Decoded decoded = decodedFile(path);
    QCOMPARE(decoded.outcome, tallyfile::Outcome::Read);
    QVERIFY(!decoded.saved.closed);
    QCOMPARE(decoded.saved.fields[2], "10");
    QCOMPARE(store.readPrevious().state, board.tally.state());
}

void TallyStoreTest::nextStart_data()
{
    QTest::addColumn<QByteArray>("file");  // as the last run left it; empty: none
    QTest::addColumn<bool>("readOnly");
    QTest::addColumn<QString>("press");    // the button pressed in the box; empty: no box expected
    QTest::addColumn<QString>("boxText");  // a line the box shows
    QTest::addColumn<QString>("total");    // 编辑框1 afterwards
    QTest::addColumn<bool>("replaced");    // the file holds this run's tally after a change
    QTest::addColumn<bool>("askedAgain");  // a start after an unclean end of this run asks

    const QString restoreText = "Vorlix 上次没有正常退出。要恢复当时的比分吗？";
    const QString damagedText = "上次保存的比分文件已损坏或不是本程序的文件，已忽略。";
    const QByteArray open = savedTally(false, "1314", "521");
    QTest::newRow("no file: a normal start") << QByteArray() << false << "" << "" << "" << true << true;
    QTest::newRow("closed cleanly: starts empty") << savedTally(true, "1314", "521") << false << "" << "" << ""
                                                  << true << true;
    QTest::newRow("left open, restored") << open << false << "恢复" << "棒棒糖队 1314 : 小黄鸭队 521" << "1314"
                                         << true << true;
    QTest::newRow("left open, declined") << open << false << "不恢复" << restoreText << "" << true << true;
    const std::string members = "\x20\xb6\xd3\x20\xd4\xb1\x20";
    QTest::newRow("left open with nothing in it: no question")
        << QByteArray::fromStdString(tallyfile::encode({false, {members, members, "", "", "0", "", ""}})) << false << ""
        << "" << "" << true << true;
    QTest::newRow("read-only file, restored") << open << true << "恢复" << restoreText << "1314" << true << true;
    QTest::newRow("empty file") << QByteArray("") << false << "确定" << damagedText << "" << true << true;
    QTest::newRow("cut short") << open.left(open.size() / 2) << false << "确定" << damagedText << "" << true << true;
    QTest::newRow("garbage") << QByteArray("\x00\xff\x13garbage\n", 11) << false << "确定" << damagedText << ""
                             << true << true;
    QTest::newRow("another program's file") << QByteArray("[General]\nkey=value\n") << false << "确定"
                                            << damagedText << "" << true << true;
    // Valid checksums around values no typing or sum could have given.
    QTest::newRow("a long sum the tally wrote, restored") << savedTally(false, "12345678", "521") << false << "恢复"
                                                          << restoreText << "12345678" << true << true;
    QTest::newRow("total of 400 digits") << savedTally(false, std::string(400, '9'), "521") << false << "确定"
                                         << damagedText << "" << true << true;
    QTest::newRow("gap of a number text no sum writes")
        << QByteArray::fromStdString(tallyfile::encode({false, {members, members, "1", "2", "0000001", "", ""}}))
        << false << "确定" << damagedText << "" << true << true;
    QTest::newRow("member list that is no text")
        << QByteArray::fromStdString(tallyfile::encode({false, {members, members, "1314", "", "", "\xff\xfe", ""}}))
        << false << "确定" << damagedText << "" << true << true;
    QTest::newRow("team name of two lines")
        << QByteArray::fromStdString(tallyfile::encode({false, {"a\nb", members, "1314", "", "", "", ""}}))
        << false << "确定" << damagedText << "" << true << true;
    QTest::newRow("newer version: left untouched") << QByteArray("VORLIX TALLY\nversion 9\nwhatever\n") << false
                                                   << "" << "" << "" << false << false;
}

void TallyStoreTest::nextStart()
{
    QFETCH(QByteArray, file);
    QFETCH(bool, readOnly);
    QFETCH(QString, press);
    QFETCH(QString, boxText);
    QFETCH(QString, total);
    QFETCH(bool, replaced);
    QFETCH(bool, askedAgain);

    QTemporaryDir dir;
    const QString path = dir.filePath("tally.state");
    // The file as an "empty file" row needs it: present with no bytes.
    if (!file.isNull())
        writeFile(path, file);
    if (readOnly)
        QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));

    support::TallyBoard board;
    TallyStore store(path);
    QStringList boxes;
    {
        gui::ModalWatch watch([&](QWidget* box) {
            boxes << gui::windowTexts(box);
            if (!gui::pressButton(box, press))
                box->close(); // an unexpected box fails the count below

        });
        // The tally an unclean end left is the one shown unless the host
        // declined it or its values were refused as damaged.
        const tallyfile::Decoded left = tallyfile::decode(std::string_view(file.constData(), size_t(file.size())));
        const bool leftOpen = left.outcome == tallyfile::Outcome::Read && !left.saved.closed;
        QCOMPARE(resumeTally(store, board.tally), leftOpen && (press.isEmpty() || press == "恢复"));
    }
    QCOMPARE(boxes.size(), press.isEmpty() ? 0 : 1);
    if (!press.isEmpty())
        QVERIFY2(boxes.first().contains(boxText), qPrintable(boxes.first()));
    QCOMPARE(shown(board.ui.编辑框1), total);
    if (total == "1314") {
        QCOMPARE(shown(board.ui.编辑框2), "521");
        QCOMPARE(shown(board.ui.分组框3), "红队");
        QCOMPARE(shown(board.ui.编辑框5), "小明");
    }

    board.click("按钮6");
    store.writePending();
    if (!replaced) {
        QCOMPARE(bytesOf(path), file);
        return;
    }
    const tallyfile::Decoded decoded = decodedFile(path);
    QCOMPARE(decoded.outcome, tallyfile::Outcome::Read);
    QCOMPARE(decoded.saved.fields[2], board.tally.state().lollipopTotal);

    // This run ends uncleanly: the next start asks about this run's tally.
    support::TallyBoard next;
    TallyStore nextStore(path);
    int asked = 0;
    gui::ModalWatch watch([&](QWidget* box) {
        ++asked;
        gui::pressButton(box, "不恢复");
    });
    resumeTally(nextStore, next.tally);
    QCOMPARE(asked > 0, askedAgain);
}

QTEST_MAIN(TallyStoreTest)
#include "tallystore_test.moc"
