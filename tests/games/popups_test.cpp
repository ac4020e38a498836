// The games' popups as the host meets them: each opened by its game's call,
// read and closed from inside its modal loop, then the opener goes on.
#include "games/popups.h"
#include "gui/controls.h"
#include "gui/modalwatch.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include <functional>

namespace {

// Where each top-level window stood when it was first shown.
class FirstShown : public QObject {
public:
    // The filter is installed on the whole application so it sees each window's Show event before
    // the window appears. The destructor removes it again.
    FirstShown() { qApp->installEventFilter(this); }
    ~FirstShown() override { qApp->removeEventFilter(this); }
    // A window never seen being shown reports (-1, -1).
    QPoint at(const QWidget* window) const { return positions.value(window, QPoint(-1, -1)); }

    // pos() is taken at the first Show, before the window is drawn, which shows where it was
    // placed before it appeared. Later shows are ignored, and returning false lets every event go
    // on.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show && watched->isWidgetType()) {
            auto* widget = static_cast<QWidget*>(watched);
            if (widget->isWindow() && !positions.contains(widget))
                positions.insert(widget, widget->pos());
        }
        return false;
    }

private:
    QHash<const QWidget*, QPoint> positions;
};

using Opener = std::function<void(const QWidget& mainWindow)>;

// A popup's expected appearance. The table in designs() fills the fields in order, so rows that
// stop after closeButton keep the three defaults.
struct Design {
    Opener open;
    QString caption;
    QString text;   // of 标签1
    QSize client;   // the outer size less the Windows frame
    bool minimiseBox;
    bool beside;    // placed by the rule, else centred
    // The text of the button that closes it. An empty value means closing by the close box.
    QString closeButton;
    // 标签1: notices are bold 13 pixels, centred, on one line unless they wrap.
    bool noticeFont = true;
    bool wraps = false;
    Qt::Alignment alignment = Qt::AlignCenter;
};

// Wraps openNotice for one notice kind so notices fit the same Opener column as the other popups.
Opener notice(games::Notice n) { return [n](const QWidget& main) { games::openNotice(n, main); }; }

// The rules label's full text with its CRLF breaks. It is compared both as shown text and as the
// bytes gui::encode makes of it.
const QString rulesText = QString::fromUtf8(
    "初级建议设置猜数为三次\r\n\r\n中级建议设置猜数为十五次\r\n\r\n高级建议设置猜数为三十次\r\n\r\n玩法介绍：\r\n\r\n"
    "    游客刷礼物来获取猜数资格，至\r\n\r\n于多少豆子猜一次由主播私人定制\r\n\r\n"
    "    获取资格的游客把自己想猜的数\r\n\r\n字输入在公屏上，由主播输入到猜数\r\n\r\n栏里，若猜对了则获得奖励。");

// The table is built again on each call. The data function takes only its keys, and each test
// looks its row up by name.
QHash<QString, Design> designs()
{
    // The name gives the outer size, while the value is the client size the popups are checked
    // against.
    const QSize notice200x150(194, 121);
    const QString ok = QString::fromUtf8("确定");
    const auto u = [](const char* s) { return QString::fromUtf8(s); };
    return {
        {"no level", {notice(games::Notice::NoLevel), u("温馨提示"), u("一个都不选怎么玩呀"), notice200x150, true, true, ok}},
        {"correct guess", {notice(games::Notice::CorrectGuess), u("温馨提示"), u("恭喜你，猜对啦！"), notice200x150, true, true, ok}},
        {"failed guess", {notice(games::Notice::FailedGuess), u("温馨提示"), u("很遗憾，您没有猜中！"), notice200x150, true, true, ok}},
        {"login failed", {notice(games::Notice::LoginFailed), u("登录失败"), u("帐号或密码错误"), notice200x150, true, false, ok}},
        {"choose mode", {notice(games::Notice::ChooseMode), u("提示"), u("请选择装逼模式"), notice200x150, true, false, ok}},
        {"ultimate mode", {notice(games::Notice::UltimateMode), u("莫装逼"), u("骚年，装逼无边 回头是岸！"), notice200x150, true, false, ok}},
        {"empty login", {notice(games::Notice::EmptyLogin), u("登录失败"), u("帐号或密码不能为空"), notice200x150, true, false, ok}},
        {"prize window", {[](const QWidget& main) { games::openPrizeWindow(main, [](QWidget&, QLabel&) {}); },
                          u("中奖啦"), u("标签"), notice200x150, true, true, ok, true, true}},
        {"answer window", {[](const QWidget& main) { games::openAnswerWindow(main, [](QLabel&) {}); },
                           u("正确随机数"), QString(), notice200x150, true, true, ok}},
        {"restart confirm", {[](const QWidget& main) { games::openRestartConfirm(main, [] {}); },
                             u("温馨提示"), u("设置完成后需要重启游戏\r\n\r\n确定吗？"), notice200x150, true, true, u("取消"), true, true}},
        {"guess limit", {[](const QWidget&) { games::openGuessLimitWindow([](QWidget&, Ui::GuessLimitWindow&) {}); },
                         u("设置"), u("最高猜测次数："), QSize(180, 72), false, false, QString(), false, false,
                         Qt::AlignLeft | Qt::AlignVCenter}},
        {"rules", {[](const QWidget&) { games::openGuessRules(); }, u("游戏说明"), rulesText, QSize(269, 418), true, false, ok, true, true,
                   Qt::AlignLeft | Qt::AlignTop}},
    };
}

// Where a popup centred on the screen first shows: its outer size centred,
// its frame taken to be like the main window's.
QPoint centred(QSize client, const QWidget& mainWindow)
{
    // The frame thickness is taken from the main window as its frame size less its client size.
    // For example, a frame adding 16 × 39 turns a 180 × 72 client into 196 × 111.
    const QSize outer = client + mainWindow.frameGeometry().size() - mainWindow.size();
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    // Half the screen's leftover width and height, rounded down by integer division.
    return {screen.x() + (screen.width() - outer.width()) / 2, screen.y() + (screen.height() - outer.height()) / 2};
}

// What the host saw in a popup, read inside its modal loop.
struct Seen {
    QString caption, text;
    std::string bytes; // of 标签1, as the program holds it
    QSize client, minimumSize, maximumSize;
    Qt::WindowFlags flags;
    bool ownerless = false, appModal = false;
    QPoint firstShownAt;
    QFont labelFont;
    bool wraps = false;
    Qt::Alignment alignment;
};

// Everything is read while the popup is still open, because once closed the popup is destroyed.
Seen look(QWidget* popup, const FirstShown& shown)
{
    Seen s;
    s.caption = popup->windowTitle();
    const auto* label = popup->findChild<QLabel*>("标签1");
    // shownText is what the user sees; text is the byte string the program keeps for the same
    // label.
    s.text = gui::shownText(label);
    s.bytes = gui::text(label);
    s.labelFont = label->font();
    s.wraps = label->wordWrap();
    s.alignment = label->alignment();
    s.client = popup->size();
    s.minimumSize = popup->minimumSize();
    s.maximumSize = popup->maximumSize();
    s.flags = popup->windowFlags();
    s.ownerless = popup->parentWidget() == nullptr;
    s.appModal = popup->windowModality() == Qt::ApplicationModal;
    s.firstShownAt = shown.at(popup);
    return s;
}

// Closes a popup as the host would: by a button, its close box or Esc.
void closeBy(QWidget* popup, const QString& way)
{
    // A failing QVERIFY2 returns from this function only, inside the watch's callback.
    if (way == "close box")
        popup->close();
    else if (way == "Esc")
        QTest::keyClick(popup, Qt::Key_Escape);
    else
        QVERIFY2(gui::pressButton(popup, way), qPrintable(way));
}

} // namespace

class PopupsTest : public QObject {
    Q_OBJECT
private slots:
    // init runs before each test, so every test starts with the main window shown at (100, 200).
    void init()
    {
        // Taking the window's frame corner as (100, 200), a popup placed beside it opens 35 and 55
        // pixels further on, at (135, 255).
        mainWindow.move(100, 200);
        mainWindow.show();
    }

    void eachPopupAsDesigned_data()
    {
        QTest::addColumn<QString>("popup");
        for (const QString& name : designs().keys())
            QTest::newRow(qPrintable(name)) << name;
    }
    void eachPopupAsDesigned()
    {
        QFETCH(QString, popup);
        // The FirstShown filter exists before the popup opens, so its first Show is caught.
        const Design design = designs().value(popup);
        FirstShown shown;
        Seen seen;
        QPointer<QWidget> opened;
        // The callback reads and closes the popup from inside its modal loop. The test then
        // expects it to have run exactly once.
        gui::ModalWatch watch([&](QWidget* modal) {
            opened = modal;
            seen = look(modal, shown);
            // Popups with no button to close them are closed by their close box.
            closeBy(modal, design.closeButton.isEmpty() ? QString("close box") : design.closeButton);
        });
        // The opener returns only after the popup's loop has ended.
        design.open(mainWindow);
        // The opener goes on only once the popup is gone.
        QCOMPARE(watch.count(), 1);
        // The QPointer becomes null only when the popup is deleted, so closing must destroy the
        // popup and not just hide it.
        QVERIFY(opened.isNull());

        QCOMPARE(seen.caption, design.caption);
        QCOMPARE(seen.text, design.text);
        QCOMPARE(QByteArray::fromStdString(seen.bytes), QByteArray::fromStdString(gui::encode(design.text)));
        QCOMPARE(seen.client, design.client);
        // Minimum and maximum both equal the client size, so the popup cannot be resized.
        QCOMPARE(seen.minimumSize, design.client);
        QCOMPARE(seen.maximumSize, design.client);
        QVERIFY(seen.ownerless);
        QVERIFY(seen.appModal);
        QVERIFY(seen.flags & Qt::WindowStaysOnTopHint);
        QVERIFY(seen.flags & Qt::WindowCloseButtonHint);
        QCOMPARE(bool(seen.flags & Qt::WindowMinimizeButtonHint), design.minimiseBox);
        QVERIFY(!(seen.flags & Qt::WindowMaximizeButtonHint));
        // Only popups marked with the notice font are checked for bold 13-pixel text.
        if (design.noticeFont) {
            QCOMPARE(seen.labelFont.pixelSize(), 13);
            QVERIFY(seen.labelFont.bold());
        }
        QCOMPARE(seen.wraps, design.wraps);
        QCOMPARE(seen.alignment, design.alignment);
        // Placed before it was first shown: it never flashes at the centre.
        QCOMPARE(seen.firstShownAt, design.beside ? QPoint(135, 255) : centred(design.client, mainWindow));
    }

    // Past the screen's right and bottom edges, as the rule says.
    void besideIsNeverClamped()
    {
        // The main window is moved so its corner sits 20 pixels inside the right edge and 30
        // inside the bottom edge.
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        mainWindow.move(screen.right() - 20, screen.bottom() - 30);
        FirstShown shown;
        QPoint at;
        gui::ModalWatch watch([&](QWidget* modal) {
            at = shown.at(modal);
            closeBy(modal, QString::fromUtf8("确定"));
        });
        games::openNotice(games::Notice::CorrectGuess, mainWindow);
        QCOMPARE(watch.count(), 1);
        // The notice's x lands at screen.right() - 20 + 35, which is 15 pixels past the edge. The
        // next check shows it is not pulled back onto the screen.
        QCOMPARE(at, mainWindow.frameGeometry().topLeft() + QPoint(35, 55));
        QVERIFY(at.x() > screen.right());
    }

    // Only the restart confirmation's "确定" changes the game; every other
    // way out only closes the notice.
    void restartConfirmOnlyConfirmsByItsButton_data()
    {
        QTest::addColumn<QString>("way");
        QTest::addColumn<bool>("confirmed");
        // Only the confirm button calls the callback. 取消, Esc and the close box all leave the
        // count at 0.
        QTest::newRow("确定") << QString::fromUtf8("确定") << true;
        QTest::newRow("取消") << QString::fromUtf8("取消") << false;
        QTest::newRow("Esc") << "Esc" << false;
        QTest::newRow("close box") << "close box" << false;
    }
    void restartConfirmOnlyConfirmsByItsButton()
    {
        QFETCH(QString, way);
        QFETCH(bool, confirmed);
        int confirmations = 0;
        bool openWhenConfirmed = false;
        QPointer<QWidget> opened;
        gui::ModalWatch watch([&](QWidget* modal) {
            opened = modal;
            closeBy(modal, way);
        });
        // The callback records whether the popup was still showing when it ran.
        games::openRestartConfirm(mainWindow, [&] {
            ++confirmations;
            openWhenConfirmed = opened && opened->isVisible();
        });
        QCOMPARE(watch.count(), 1);
        QVERIFY(opened.isNull());
        // The callback runs once at most.
        QCOMPARE(confirmations, confirmed ? 1 : 0);
        // The panels change first, then the notice goes.
        QCOMPARE(openWhenConfirmed, confirmed);
    }

    void escAndCloseBoxCloseEveryKind_data()
    {
        QTest::addColumn<QString>("popup");
        QTest::addColumn<QString>("way");
        for (const char* name : {"no level", "prize window", "guess limit", "rules"})
            for (const char* way : {"Esc", "close box"})
                QTest::newRow(qPrintable(QString("%1, %2").arg(name, way))) << QString(name) << QString(way);
    }
    // For each kind of popup, both Esc and the close box must end its loop and destroy it.
    void escAndCloseBoxCloseEveryKind()
    {
        QFETCH(QString, popup);
        QFETCH(QString, way);
        QPointer<QWidget> opened;
        gui::ModalWatch watch([&](QWidget* modal) {
            opened = modal;
            closeBy(modal, way);
        });
        designs().value(popup).open(mainWindow);
        QCOMPARE(watch.count(), 1);
        QVERIFY(opened.isNull());
    }

    // A second opening while a popup is open shows nothing more; the open
    // one stays the only modal window until it is closed.
    void noSecondPopupWhileOneIsOpen()
    {
        int modalsWhileOpen = 0;
        bool secondReturnedAtOnce = false;
        {
            // Inside the first notice's loop, a second notice and a prize window are requested.
            gui::ModalWatch watch([&](QWidget* modal) {
                games::openNotice(games::Notice::LoginFailed, mainWindow);
                // The build callback failing here shows that a refused prize window is never
                // built.
                games::openPrizeWindow(mainWindow, [](QWidget&, QLabel&) { QFAIL("a second prize window was created"); });
                // Reached only if both calls returned without starting a loop of their own.
                secondReturnedAtOnce = true;
                // The wait lets pending events run, so a window shown late would still be counted.
                QTest::qWait(20);
                const auto windows = QApplication::topLevelWidgets();
                // Counts the visible modal top-level windows, which must be only the first notice.
                modalsWhileOpen = int(std::count_if(windows.begin(), windows.end(), [](QWidget* w) {
                    return w->isVisible() && w->isModal();
                }));
                closeBy(modal, QString::fromUtf8("确定"));
            });
            games::openNotice(games::Notice::NoLevel, mainWindow);
            QCOMPARE(watch.count(), 1);
        }
        QVERIFY(secondReturnedAtOnce);
        QCOMPARE(modalsWhileOpen, 1);
        // Once it is closed, popups open again.
        gui::ModalWatch next([](QWidget* modal) { closeBy(modal, QString::fromUtf8("确定")); });
        // After the first notice closes, a new notice opens and is answered normally, so the block
        // ends with it.
        games::openNotice(games::Notice::LoginFailed, mainWindow);
        QCOMPARE(next.count(), 1);
    }

private:
    // A plain widget used as the popups' main window, moved and shown in init.
    QWidget mainWindow;
};

QTEST_MAIN(PopupsTest)
#include "popups_test.moc"
