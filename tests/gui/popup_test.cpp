// What every game popup shares: window set-up, Esc, the placement rule, modal
// and modeless opening, and dragging a borderless popup by its body.
#include "gui/modalwatch.h"
#include "gui/popup.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include <optional>

namespace {

// A popup that counts its close events and records where it first showed.
class Probe : public QDialog {
public:
    // Counts closeEvent calls, so the Esc test can tell the popup went through the same close path
    // as its close box.
    int closeEvents = 0;
    // Holds the position from the first showEvent only, so the placement test can prove the popup
    // never appeared anywhere else first.
    std::optional<QPoint> firstShownAt;

protected:
    void closeEvent(QCloseEvent* event) override
    {
        ++closeEvents;
        QDialog::closeEvent(event);
    }
    void showEvent(QShowEvent* event) override
    {
        // Later shows, such as showing again after a hide, do not overwrite the first position.
        if (!firstShownAt)
            firstShownAt = pos();
        QDialog::showEvent(event);
    }
};

// Builds the test popup with one "确定" button that closes it. The watch callbacks press that button
// by its text, and the click test finds it with findChild. setupPopup runs after the button is
// added, with the 194 by 121 size every test expects.
Probe* newPopup(gui::PopupStyle style = {})
{
    auto* popup = new Probe;
    auto* button = new QPushButton(QStringLiteral("确定"), popup);
    button->setObjectName(QStringLiteral("按钮1"));
    // The button lies inside the 194 by 121 client area: its right edge is 61 + 72 = 133 and its
    // bottom edge is 81 + 32 = 113.
    button->setGeometry(61, 81, 72, 32);
    QObject::connect(button, &QPushButton::clicked, popup, &QWidget::close);
    gui::setupPopup(popup, QSize(194, 121), style);
    return popup;
}

} // namespace

class PopupTest : public QObject {
    Q_OBJECT
private slots:
    void setUpAsAnOwnerlessTopmostWindow_data();
    void setUpAsAnOwnerlessTopmostWindow();
    void centredByTheOuterSizeOnTheScreen();
    void escClosesLikeTheCloseBox_data();
    void escClosesLikeTheCloseBox();
    void placementRule_data();
    void placementRule();
    void modalOpenReturnsOnceDestroyed();
    void modelessOpenMakesNoCopy_data();
    void modelessOpenMakesNoCopy();
    void borderlessPopupDragsByItsBody();
};

void PopupTest::setUpAsAnOwnerlessTopmostWindow_data()
{
    QTest::addColumn<int>("frame");
    QTest::addColumn<bool>("minimiseBox");
    QTest::newRow("notice") << int(gui::Frame::Bordered) << true;
    QTest::newRow("guess-limit window: no minimise box") << int(gui::Frame::Bordered) << false;
    QTest::newRow("top-up notice: borderless") << int(gui::Frame::Borderless) << true;
}

void PopupTest::setUpAsAnOwnerlessTopmostWindow()
{
    QFETCH(int, frame);
    QFETCH(bool, minimiseBox);
    QWidget mainWindow;
    // The popup is created with mainWindow as its parent, and the check below shows setupPopup
    // clears that parent.
    auto* popup = new QDialog(&mainWindow); // an owner given by mistake is dropped
    gui::setupPopup(popup, QSize(194, 121), {gui::Frame(frame), minimiseBox});
    // The QPointer turns null once the popup is deleted; the last check uses it to show that
    // close() destroys the popup.
    QPointer<QDialog> alive(popup);

    QCOMPARE(popup->parentWidget(), static_cast<QWidget*>(nullptr));
    QVERIFY(popup->isWindow());
    const Qt::WindowFlags flags = popup->windowFlags();
    QVERIFY(flags.testFlag(Qt::WindowStaysOnTopHint));
    QCOMPARE(flags.testFlag(Qt::FramelessWindowHint), frame == int(gui::Frame::Borderless));
    QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
    if (frame == int(gui::Frame::Bordered)) {
        QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
        QCOMPARE(flags.testFlag(Qt::WindowMinimizeButtonHint), minimiseBox);
    }
    // Equal minimum and maximum sizes fix the popup at 194 by 121.
    QCOMPARE(popup->minimumSize(), QSize(194, 121));
    QCOMPARE(popup->maximumSize(), QSize(194, 121));
    // Centred on the whole screen by its outer size: with no window in sight
    // to measure a frame on, the Windows frame the designs were sized with.
    const QRect screen = popup->screen()->geometry();
    // A bordered popup is counted as 200 by 150, which is 6 wider and 29 taller than its client
    // area. Example: on a 1920 by 1080 screen at the origin, it must sit at ((1920 - 200) / 2,
    // (1080 - 150) / 2) = (860, 465). A borderless popup is centred by its own 194 by 121.
    const QSize outer = frame == int(gui::Frame::Borderless) ? QSize(194, 121) : QSize(200, 150);
    QCOMPARE(popup->pos(), screen.topLeft() + QPoint((screen.width() - outer.width()) / 2, (screen.height() - outer.height()) / 2));

    popup->show();
    popup->close();
    QTRY_VERIFY2(alive.isNull(), "a closed popup is destroyed");
}

// With the main window in sight, a popup's frame is taken to be like its
// frame: once shown, the popup's outer rectangle sits in the screen's middle.
void PopupTest::centredByTheOuterSizeOnTheScreen()
{
    // A visible main window gives setupPopup a real frame to measure, unlike the hidden case in
    // the test above.
    QWidget mainWindow;
    mainWindow.resize(269, 418);
    mainWindow.move(10, 20);
    mainWindow.show();
    QVERIFY(QTest::qWaitForWindowExposed(&mainWindow));
    Probe* popup = newPopup();
    popup->show();
    QVERIFY(QTest::qWaitForWindowExposed(popup));
    // Frame size and client size differ, so the centring check below measures a real frame, not
    // just the client area.
    QVERIFY(popup->frameGeometry().size() != popup->size()); // framed, as on a desktop
    const QPoint offset = popup->frameGeometry().center() - popup->screen()->geometry().center();
    // One pixel of Manhattan distance is allowed, because odd sizes cannot be halved exactly.
    QVERIFY2(offset.manhattanLength() <= 1, qPrintable(QStringLiteral("off by %1, %2").arg(offset.x()).arg(offset.y())));
    delete popup;
}

void PopupTest::escClosesLikeTheCloseBox_data()
{
    QTest::addColumn<bool>("focusOnButton");
    QTest::newRow("Esc on the popup") << false;
    QTest::newRow("Esc while its button has the focus") << true;
}

void PopupTest::escClosesLikeTheCloseBox()
{
    QFETCH(bool, focusOnButton);
    Probe* popup = newPopup();
    QPointer<Probe> alive(popup);
    popup->show();
    // The popup must be the active window, or the key click might not reach its key handling.
    QVERIFY(QTest::qWaitForWindowActive(popup));
    QWidget* target = popup;
    if (focusOnButton) {
        // With focus on the button, Esc has to work from a child widget as well, not only when the
        // popup itself has focus.
        target = popup->findChild<QPushButton*>();
        target->setFocus();
    }
    QTest::keyClick(target, Qt::Key_Escape);
    // Its closeEvent ran, as for the close box, and it is destroyed.
    QVERIFY(alive);
    QCOMPARE(alive->closeEvents, 1);
    QTRY_VERIFY(alive.isNull());
}

void PopupTest::placementRule_data()
{
    QTest::addColumn<QPoint>("mainWindowAt");
    QTest::addColumn<QPoint>("popupAt");
    // The rule puts the popup 35 to the right and 55 below the main window's frame corner: 100,200
    // gives 135,255. The same offset applies with no clamping near the bottom right (1200,1000
    // gives 1235,1055) and partly off screen (-50,-40 gives -15,15).
    QTest::newRow("main window at 100,200") << QPoint(100, 200) << QPoint(135, 255);
    QTest::newRow("near the bottom right: not clamped") << QPoint(1200, 1000) << QPoint(1235, 1055);
    QTest::newRow("partly off the left and top") << QPoint(-50, -40) << QPoint(-15, 15);
}

void PopupTest::placementRule()
{
    QFETCH(QPoint, mainWindowAt);
    QFETCH(QPoint, popupAt);
    QWidget mainWindow;
    mainWindow.resize(269, 418);
    mainWindow.move(mainWindowAt);
    mainWindow.show();
    // The offset is measured from the frame's top-left corner, so the test first checks that the
    // main window's frame really sits at the requested point.
    QCOMPARE(mainWindow.frameGeometry().topLeft(), mainWindowAt);

    Probe* popup = newPopup();
    // Placement happens before show(), so that the first showEvent already records the final
    // position.
    gui::placeBesideMainWindow(popup, mainWindow);
    popup->show();
    // Never shown at the centre first.
    QCOMPARE(popup->firstShownAt, std::optional<QPoint>(popupAt));
    QCOMPARE(popup->pos(), popupAt);
    delete popup;
}

void PopupTest::modalOpenReturnsOnceDestroyed()
{
    Probe* popup = newPopup();
    QPointer<Probe> alive(popup);
    bool modalForAll = false;
    gui::ModalWatch watch([&](QWidget* modal) {
        // Both conditions are read inside the popup's loop: it is the active modal widget and it
        // blocks the whole application.
        modalForAll = QApplication::activeModalWidget() == modal && modal->windowModality() == Qt::ApplicationModal;
        QVERIFY(gui::pressButton(modal, QStringLiteral("确定")));
    });
    gui::openModal(popup);
    QVERIFY2(alive.isNull(), "openModal returned before the popup was destroyed");
    QCOMPARE(watch.count(), 1);
    QVERIFY(modalForAll);
}

void PopupTest::modelessOpenMakesNoCopy_data()
{
    QTest::addColumn<QString>("state"); // of the open popup at the second opening
    QTest::addColumn<bool>("visibleAfter");
    QTest::addColumn<bool>("minimisedAfter");
    QTest::newRow("shown: activated") << "shown" << true << false;
    QTest::newRow("minimised: restored") << "minimised" << true << false;
    QTest::newRow("hidden: stays hidden") << "hidden" << false << false;
}

void PopupTest::modelessOpenMakesNoCopy()
{
    QFETCH(QString, state);
    QFETCH(bool, visibleAfter);
    QFETCH(bool, minimisedAfter);
    QPointer<Probe> open;
    int made = 0;
    // The factory counts its calls, which shows whether openModeless built a new popup or reused
    // the one still held in open.
    const auto make = [&] { ++made; return newPopup({gui::Frame::Borderless}); };

    // The trailing true opens the popup hidden. It is stored in open and deletes itself on close,
    // which the next checks confirm.
    Probe* first = gui::openModeless(open, make, true);
    QVERIFY2(!first->isVisible(), "a popup opened to stay hidden is not shown");
    QVERIFY(first->testAttribute(Qt::WA_DeleteOnClose));
    if (state != QLatin1String("hidden"))
        first->show();
    if (state == QLatin1String("minimised"))
        first->showMinimized();

    // While open still points to a live popup, a second call returns that popup without calling
    // make. A shown popup stays visible, a minimised one is restored, and a hidden one stays
    // hidden.
    QCOMPARE(gui::openModeless(open, make), first);
    QCOMPARE(made, 1);
    QCOMPARE(first->isVisible(), visibleAfter);
    QCOMPARE(first->isMinimized(), minimisedAfter);

    first->close();
    // Closing deletes the popup later, and the QPointer clears once that happens; only then does
    // openModeless call make again and show the new popup.
    QTRY_VERIFY(open.isNull());
    Probe* second = gui::openModeless(open, make);
    QCOMPARE(made, 2);
    QVERIFY(second->isVisible());
    delete second;
}

void PopupTest::borderlessPopupDragsByItsBody()
{
    Probe* popup = newPopup({gui::Frame::Borderless});
    // A QLabel ignores mouse presses, so the press passes to the popup body and starts a drag
    // there.
    auto* picture = new QLabel(popup); // a picture on the body takes no presses
    picture->setGeometry(0, 0, 60, 60);
    popup->move(300, 200);
    popup->show();
    QVERIFY(QTest::qWaitForWindowExposed(popup));

    QTest::mousePress(picture, Qt::LeftButton, {}, QPoint(10, 10));
    QTest::mouseMove(picture, QPoint(40, 30));
    QTest::mouseRelease(picture, Qt::LeftButton, {}, QPoint(40, 30));
    // The press at (10, 10) and release at (40, 30) move the pointer by (30, 20), so the popup
    // goes from (300, 200) to (330, 220).
    QTRY_COMPARE(popup->pos(), QPoint(330, 220));

    // A press on a button clicks it and drags nothing.
    QPointer<Probe> alive(popup);
    auto* button = popup->findChild<QPushButton*>();
    // A press on a button is taken by the button: it clicks, the popup closes and is destroyed,
    // and no drag happens.
    QTest::mouseClick(button, Qt::LeftButton);
    QTRY_VERIFY(alive.isNull());
}

QTEST_MAIN(PopupTest)
#include "popup_test.moc"
