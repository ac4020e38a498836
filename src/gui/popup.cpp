/*
 * Turns a widget into a topmost, fixed-size, self-deleting top-level popup that Esc closes and a
 * borderless body drags. It also places the popup by the main window and runs it modally in a
 * local loop that ends when the popup is destroyed.
 */
#include "gui/popup.h"

#include <QEvent>
#include <QEventLoop>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>

namespace gui {

namespace {

// Esc closes, and a borderless popup follows a left-button drag of its body.
// Presses that a control takes (a button) never reach the popup. A child of
// the popup.
class PopupKeysAndDrag : public QObject {
public:
    // Parented to the popup, so the filter is deleted with it.
    PopupKeysAndDrag(QWidget* popup, bool dragByBody)
        : QObject(popup), popup_(popup), dragByBody_(dragByBody)
    {
        popup->installEventFilter(this);
    }

    bool eventFilter(QObject*, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::KeyPress:
            if (static_cast<QKeyEvent*>(event)->key() != Qt::Key_Escape)
                return false;
            popup_->close();
            return true;
        case QEvent::MouseButtonPress: {
            auto* press = static_cast<QMouseEvent*>(event);
            if (!dragByBody_ || press->button() != Qt::LeftButton)
                return false;
            // The press's offset from the window's corner, kept so the window follows the pointer.
            // For example, a press at (300, 200) on a window at (250, 180) keeps (50, 20).
            grab_ = press->globalPosition().toPoint() - popup_->pos();
            dragging_ = true;
            return true;
        }
        case QEvent::MouseMove: {
            auto* move = static_cast<QMouseEvent*>(event);
            // Moves only while a drag begun by a left press lasts and the left button is still
            // held.
            if (!dragging_ || !(move->buttons() & Qt::LeftButton))
                return false;
            popup_->move(move->globalPosition().toPoint() - grab_);
            return true;
        }
        case QEvent::MouseButtonRelease:
            dragging_ = false;
            // Not consumed, so the release still reaches the popup.
            return false;
        default:
            return false;
        }
    }

private:
    QWidget* popup_;
    bool dragByBody_;
    bool dragging_ = false;
    QPoint grab_;
};

} // namespace

void setupPopup(QWidget* window, QSize clientSize, PopupStyle style)
{
    // Dropping the parent makes the widget a window of its own with no owner.
    window->setParent(nullptr);
    Qt::WindowFlags flags = Qt::Window | Qt::WindowStaysOnTopHint;
    if (style.frame == Frame::Borderless) {
        flags |= Qt::FramelessWindowHint;
    } else {
        flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
        if (style.minimiseBox)
            flags |= Qt::WindowMinimizeButtonHint;
    }
    window->setWindowFlags(flags);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setFixedSize(clientSize);
    new PopupKeysAndDrag(window, style.frame == Frame::Borderless);
    centreOnScreen(window);
}

void placeBesideMainWindow(QWidget* popup, const QWidget& mainWindow)
{
    const QPoint corner = mainWindow.frameGeometry().topLeft();
    popup->move(corner.x() + 35, corner.y() + 55);
}

void openModal(QWidget* popup)
{
    // Showing may run handlers that close, and so delete, the popup; the guarded pointer reveals
    // that.
    QPointer<QWidget> alive(popup);
    popup->setAttribute(Qt::WA_DeleteOnClose);
    popup->setWindowModality(Qt::ApplicationModal);
    QEventLoop loop;
    QObject::connect(popup, &QObject::destroyed, &loop, &QEventLoop::quit);
    popup->show();
    // exec runs only while the popup lives, since the destroyed signal that quits the loop would
    // otherwise already have passed.
    if (alive)
        loop.exec(QEventLoop::DialogExec);
}

} // namespace gui
