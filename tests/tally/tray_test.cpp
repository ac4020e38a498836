// The tray icon, its menu, the event types and minimise-to-tray.
#include "support/mainform.h"
#include "tally/tray.h"

#include <QPushButton>
#include <QDesktopServices>
#include <QMenu>
#include <QScreen>
#include <QSystemTrayIcon>
#include <QtTest>

using Reason = QSystemTrayIcon::ActivationReason;
// Registering the list type lets QTest::addColumn and QFETCH carry a sequence of activation
// reasons as one data column.
Q_DECLARE_METATYPE(QList<Reason>)

namespace {

// Fixture pairing the form's window with a Tray attached to it; the window icon is set before
// install() because installShowsWindowIconTipAndMenu expects the tray icon to match it.
struct Board : support::MainForm {
    Tray tray;

    Board() : tray(window)
    {
        window.setWindowIcon(QIcon(QStringLiteral(":/pictures/heart.png")));
        tray.install();
    }

    // Allows up to 2 pixels of combined horizontal and vertical offset between the frame centre
    // and the available-area centre, so an offset of (1, 1) still counts as centred while (2, 1)
    // does not.
    bool centred() const
    {
        const QRect area = window.screen()->availableGeometry();
        return (window.frameGeometry().center() - area.center()).manhattanLength() <= 2;
    }
};

} // namespace

class TrayTest : public QObject {
    Q_OBJECT
public slots:
    // Receives the addresses the program asks the desktop to open.
    void openUrl(const QUrl& url) { opened << url; }

private slots:
    void init();
    void cleanup();
    void installShowsWindowIconTipAndMenu();
    void events_data();
    void events();
    void openInterfaceRestoresAndCentres_data();
    void openInterfaceRestoresAndCentres();
    void contactLinkFromMenuAndPortrait();
    void minimise_data();
    void minimise();

private:
    QList<QUrl> opened;
};

// Routing https addresses to openUrl records every QDesktopServices::openUrl call in opened
// instead of handing it to the desktop; cleanup removes the route after each test function.
void TrayTest::init()
{
    opened.clear();
    QDesktopServices::setUrlHandler(QStringLiteral("https"), this, "openUrl");
}

void TrayTest::cleanup()
{
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
}

void TrayTest::installShowsWindowIconTipAndMenu()
{
    Board board;
    QCOMPARE(board.tray.icon().toolTip(), QStringLiteral("Vorlix - 至尊版"));
    QVERIFY(!board.tray.icon().icon().isNull());
    // Both images are converted to the same format first, because QImage equality also compares
    // the format.
    QCOMPARE(board.tray.icon().icon().pixmap(64).toImage().convertToFormat(QImage::Format_ARGB32),
             board.window.windowIcon().pixmap(64).toImage().convertToFormat(QImage::Format_ARGB32));
    QMenu& menu = board.tray.menu();
    QCOMPARE(menu.title(), QStringLiteral("托盘菜单"));
    QStringList items;
    // Every entry must be enabled and unchecked, and the texts must appear in exactly this order,
    // since later tests trigger entries by index.
    for (QAction* action : menu.actions()) {
        QVERIFY(action->isEnabled());
        QVERIFY(!action->isChecked());
        items << action->text();
    }
    QCOMPARE(items, (QStringList{QStringLiteral("打开界面"), QStringLiteral("联系作者"), QStringLiteral("关闭程序")}));
}

void TrayTest::events_data()
{
    QTest::addColumn<bool>("shownBefore");
    QTest::addColumn<QList<Reason>>("reasons");
    QTest::addColumn<bool>("shownAfter");
    QTest::addColumn<bool>("menuOpen");

    QTest::newRow("left click hides a shown window") << true << QList<Reason>{Reason::Trigger} << false << false;
    QTest::newRow("left click shows a hidden window") << false << QList<Reason>{Reason::Trigger} << true << false;
    // X11 reports the first press of a double click as a Trigger.
    QTest::newRow("double click toggles twice")
        << true << QList<Reason>{Reason::Trigger, Reason::DoubleClick} << true << false;
    // From hidden, the Trigger shows the window and the DoubleClick hides it again.
    QTest::newRow("double click from hidden toggles twice")
        << false << QList<Reason>{Reason::Trigger, Reason::DoubleClick} << false << false;
    QTest::newRow("right click opens the menu over a hidden window")
        << false << QList<Reason>{Reason::Context} << false << true;
    QTest::newRow("right click leaves a shown window") << true << QList<Reason>{Reason::Context} << true << true;
    QTest::newRow("middle click does nothing") << true << QList<Reason>{Reason::MiddleClick} << true << false;
}

void TrayTest::events()
{
    QFETCH(bool, shownBefore);
    QFETCH(QList<Reason>, reasons);
    QFETCH(bool, shownAfter);
    QFETCH(bool, menuOpen);
    Board board;
    // Starting away from the centre makes a later centring detectable and lets an untouched
    // position be checked.
    board.window.move(5, 5);
    board.window.setVisible(shownBefore);

    for (Reason reason : reasons)
        emit board.tray.icon().activated(reason);

    QCOMPARE(board.window.isVisible(), shownAfter);
    QCOMPARE(board.tray.menu().isVisible(), menuOpen);
    // Only a hidden-to-shown change must centre the window.
    if (shownAfter && !shownBefore)
        QVERIFY(board.centred());
    // A single Context or MiddleClick on a shown window must leave it where it was; the
    // double-click rows are excluded because they hide and reshow it.
    if (shownAfter && shownBefore && reasons.size() == 1)
        QCOMPARE(board.window.pos(), QPoint(5, 5));
    // Closes the popup so a menu opened by a Context row is not left visible.
    board.tray.menu().hide();
}

void TrayTest::openInterfaceRestoresAndCentres_data()
{
    QTest::addColumn<bool>("shownBefore");
    QTest::addColumn<bool>("minimised");
    QTest::newRow("hidden") << false << false;
    QTest::newRow("shown elsewhere") << true << false;
    QTest::newRow("minimised") << true << true;
}

void TrayTest::openInterfaceRestoresAndCentres()
{
    QFETCH(bool, shownBefore);
    QFETCH(bool, minimised);
    Board board;
    board.window.move(5, 5);
    board.window.setVisible(shownBefore);
    // In the "minimised" row the window is shown first, so showMinimized acts on a visible window.
    if (minimised)
        board.window.showMinimized();

    // The first entry, by the order checked in installShowsWindowIconTipAndMenu, must show,
    // un-minimise and centre the window in every row.
    board.tray.menu().actions().at(0)->trigger();

    QVERIFY(board.window.isVisible());
    QVERIFY(!board.window.isMinimized());
    QVERIFY(board.centred());
}

void TrayTest::contactLinkFromMenuAndPortrait()
{
    Board board;
    board.window.show();
    // The second menu entry and a click on the connected portrait button must each open the
    // contact address once, giving two identical entries in order.
    board.tray.menu().actions().at(1)->trigger();
    QPushButton portrait(&board.window);
    board.tray.connectPortrait(portrait);
    QTest::mouseClick(&portrait, Qt::LeftButton);

    const QUrl contact(QString::fromLatin1(contactAddress));
    QCOMPARE(opened, (QList<QUrl>{contact, contact}));
    QCOMPARE(contact.host(), QStringLiteral("example.org"));
}

void TrayTest::minimise_data()
{
    QTest::addColumn<bool>("trayAvailable");
    QTest::addColumn<bool>("minimise");
    QTest::addColumn<bool>("shownAfter");
    QTest::newRow("minimise hides the window") << true << true << false;
    QTest::newRow("without a tray it stays minimised") << false << true << true;
    QTest::newRow("a move does nothing") << true << false << true;
}

void TrayTest::minimise()
{
    QFETCH(bool, trayAvailable);
    QFETCH(bool, minimise);
    QFETCH(bool, shownAfter);
    Board board;
    // Replacing the availability check with a lambda returning the row's flag keeps the result
    // independent of whether the desktop has a tray.
    board.tray.trayAvailable = [trayAvailable] { return trayAvailable; };
    board.window.show();
    if (minimise)
        board.window.showMinimized();
    else
        board.window.move(40, 40);

    // Called directly so the test does not depend on a window-state event being delivered.
    board.tray.mainWindowStateChanged();

    QCOMPARE(board.window.isVisible(), shownAfter);
    // A window that stays visible must be minimised only if it was minimised: without a tray it
    // stays minimised, and after a move it stays normal.
    if (shownAfter)
        QCOMPARE(board.window.isMinimized(), minimise);
    else {
        // Back from the tray: restored, not minimised.
        emit board.tray.icon().activated(Reason::Trigger);
        QVERIFY(board.window.isVisible());
        QVERIFY(!board.window.isMinimized());
        QVERIFY(board.centred());
    }
}

// The Q_OBJECT class is declared in this .cpp, so the generated moc file has to be included here.
QTEST_MAIN(TrayTest)
#include "tray_test.moc"
