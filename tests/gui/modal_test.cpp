/*
 * Checks that modal windows opened through the gui helpers (message box, about box, openModal) are
 * caught by gui::ModalWatch while their own event loop runs. In each test the watch callback
 * inspects the window and presses one of its buttons; that press is what lets the blocking call
 * return. Values are copied into locals captured by reference and compared after the call returns,
 * together with watch.count(). The tests also cover a box closed while the main window is hidden,
 * nested modals each seen in its own loop, and a window shown twice being reported once.
 */
#include "gui/aboutbox.h"
#include "gui/messagebox.h"
#include "gui/modalwatch.h"
#include "gui/popup.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QTest>
#include <QVBoxLayout>

using namespace std::string_literals;

class ModalTest : public QObject {
    Q_OBJECT
private slots:
    // Each row pairs the flags value passed to gui::messageBox with the QMessageBox icon the box
    // must then show: 16 with Critical, 64 with Information.
    void messageBoxIsAnOwnerlessModalWithOneOkButton_data()
    {
        QTest::addColumn<int>("flags");
        QTest::addColumn<int>("icon");
        QTest::newRow("error") << 16 << int(QMessageBox::Critical);
        QTest::newRow("information") << 64 << int(QMessageBox::Information);
    }
    void messageBoxIsAnOwnerlessModalWithOneOkButton()
    {
        QFETCH(int, flags);
        QFETCH(int, icon);
        QString caption, texts;
        int shownIcon = -1, buttons = 0;
        // pressedMissing starts true, so the check only passes if pressButton really returned
        // false for a button the box does not have.
        bool ownerless = false, appModal = false, pressed = false, pressedMissing = true;
        gui::ModalWatch watch([&](QWidget* modal) {
            caption = modal->windowTitle();
            texts = gui::windowTexts(modal);
            // qobject_cast yields null for a window that is not a QMessageBox; the icon then stays
            // -1 and the button count 0, so the comparisons below fail instead of crashing.
            auto* box = qobject_cast<QMessageBox*>(modal);
            shownIcon = box ? int(box->icon()) : -1;
            buttons = box ? int(box->buttons().size()) : 0;
            ownerless = modal->parentWidget() == nullptr;
            appModal = modal->windowModality() == Qt::ApplicationModal;
            // The box has no "Cancel" button, so this press must fail and leave the box open for
            // the OK press on the next line, which ends its loop.
            pressedMissing = gui::pressButton(modal, "Cancel");
            pressed = gui::pressButton(modal, QString::fromUtf8("确定"));
        });
        // Returns only because the watch pressed the button inside the box's loop.
        gui::messageBox("\xD2\xBB\xB8\xF6", flags, "\xCC\xE1\xCA\xBE"); // "一个", "提示"
        // A count of 1 shows the box was the only modal window the watch saw.
        QCOMPARE(watch.count(), 1);
        QCOMPARE(caption, QString::fromUtf8("提示"));
        QVERIFY2(texts.contains(QString::fromUtf8("一个")), qPrintable(texts));
        QCOMPARE(shownIcon, icon);
        QCOMPARE(buttons, 1);
        QVERIFY(ownerless);
        QVERIFY(appModal);
        QVERIFY(!pressedMissing);
        QVERIFY(pressed);
    }

    // With the main window hidden in the tray, a box shown from the tray menu
    // is the only visible window: closing it must not end the program.
    void closingABoxIsNeverTheLastWindowClosed_data()
    {
        QTest::addColumn<bool>("about");
        QTest::newRow("message box") << false;
        QTest::newRow("about box") << true;
    }
    void closingABoxIsNeverTheLastWindowClosed()
    {
        QFETCH(bool, about);
        // Showing and then hiding leaves a real top-level window that is not visible, so the box
        // becomes the only visible window and closing it could count as the last window closed.
        QWidget hiddenMain;
        hiddenMain.show();
        hiddenMain.hide();
        // QVERIFY inside the lambda only returns from the lambda; a failed press would leave the
        // box open and exec below would never reach the exit timer.
        gui::ModalWatch watch([](QWidget* modal) { QVERIFY(gui::pressButton(modal, QString::fromUtf8("确定"))); });
        // Only a running event loop ends on the last window closed.
        QTimer::singleShot(0, [about] {
            if (about)
                gui::aboutBox("x"s, "y"s);
            else
                gui::messageBox("x"s, 16, "y"s);
            // This exit is queued only after the box has returned. If closing the box had ended
            // the loop, exec would already have returned with a different code, so getting 7 shows
            // the loop survived the close.
            QTimer::singleShot(50, [] { QCoreApplication::exit(7); });
        });
        QCOMPARE(QApplication::exec(), 7);
        QCOMPARE(watch.count(), 1);
    }

    void watchSeesNestedModalsInTheirOwnLoops()
    {
        QStringList seen;
        QPointer<QDialog> popup = new QDialog;
        popup->setWindowTitle("popup");
        auto* layout = new QVBoxLayout(popup);
        auto* ask = new QPushButton("ask", popup);
        auto* close = new QPushButton("close", popup);
        layout->addWidget(ask);
        layout->addWidget(close);
        // Clicking "ask" opens a message box inside the popup's modal loop; the pressButton call
        // that clicked it does not return until that box is closed.
        QObject::connect(ask, &QPushButton::clicked, popup, [] { gui::messageBox("inner"s, 64, "box"s); });
        QObject::connect(close, &QPushButton::clicked, popup, &QDialog::close);

        gui::ModalWatch watch([&](QWidget* modal) {
            seen << modal->windowTitle();
            // The callback runs while the window is the active modal widget, both for the outer
            // popup and for the box nested inside its loop.
            QVERIFY(QApplication::activeModalWidget() == modal);
            if (modal->windowTitle() == "popup") {
                QVERIFY(gui::pressButton(modal, "ask"));   // returns once the box is closed
                QVERIFY(gui::pressButton(modal, "close"));
            } else {
                QVERIFY(gui::pressButton(modal, QString::fromUtf8("确定")));
            }
        });
        // openModal blocks until the popup is destroyed, which is why the QPointer must be null
        // right after it returns.
        gui::openModal(popup);
        QVERIFY2(popup.isNull(), "openModal returned before the window was destroyed");
        // The popup is reported first and the box second, even though the box opens and closes
        // while the popup's callback is still running.
        QCOMPARE(seen, (QStringList{"popup", "box"}));
        QCOMPARE(watch.count(), 2);
    }

    void watchReportsAWindowShownTwiceOnce()
    {
        int shown = 0;
        gui::ModalWatch watch([&](QWidget*) { ++shown; });
        QDialog dialog;
        dialog.setWindowModality(Qt::ApplicationModal);
        dialog.show();
        // The watch reports from the event loop, so the test waits with QTRY instead of checking
        // right after show().
        QTRY_COMPARE(shown, 1);
        dialog.hide();
        dialog.show();
        // The short waits give the event loop time to deliver any late report for the re-shown
        // dialog or the modeless window; the count must stay at 1.
        QTest::qWait(20);
        QCOMPARE(shown, 1);
        QWidget modeless;
        modeless.show();
        QTest::qWait(20);
        QCOMPARE(shown, 1);
    }
};

QTEST_MAIN(ModalTest)
#include "modal_test.moc"
