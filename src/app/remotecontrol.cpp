#include "app/remotecontrol.h"

#include "app/controldispatch.h"
#include "app/overlaycontrol.h"
#include "app/remotecontrolwindow.h"

#include <QAction>
#include <QMenu>
#include <QWidget>

namespace {

constexpr char onKey[] = "control";
// Where the API listens, for "vorlix --send".
constexpr char portKey[] = "controlPort";

// Puts action right after `after` in a list of actions (a menu's, a window's).
template <class Holder>
void insertAfter(Holder& holder, QAction* after, QAction* action)
{
    const QList<QAction*> actions = holder.actions();
    const qsizetype at = actions.indexOf(after);
    if (at >= 0 && at + 1 < actions.size())
        holder.insertAction(actions[at + 1], action);
    else
        holder.addAction(action);
}

} // namespace

RemoteControl::RemoteControl(QWidget& mainWindow, OverlayControl& overlay, ControlDispatch& dispatch, QMenu& trayMenu,
                             gui::ControlToken token)
    : mainWindow_(mainWindow)
    , overlay_(overlay)
    , dispatch_(dispatch)
    , token_(std::move(token))
    , action_(new QAction(QStringLiteral("允许其他程序控制…"), &mainWindow))
{
    action_->setObjectName(QStringLiteral("remoteControl"));
    QObject::connect(action_, &QAction::triggered, action_, [this] { openWindow(); });
    insertAfter(trayMenu, &overlay.action(), action_);
    insertAfter(mainWindow, &overlay.action(), action_);
}

RemoteControl::~RemoteControl()
{
    delete window_;
    if (on_)
        overlay_.releaseControl();
}

void RemoteControl::restoreChoice()
{
    if (settings_.value(onKey) == "on")
        setOn(true);
}

bool RemoteControl::setOn(bool on)
{
    if (!on) {
        if (on_)
            overlay_.releaseControl();
        on_ = false;
    } else if (!on_) {
        const QByteArray token = token_.readOrMake();
        overlay::Overlay* server = token.isEmpty() ? nullptr : overlay_.serverForControl();
        if (server) {
            server->setControl(&dispatch_, token);
            settings_.setValue(portKey, QString::number(server->port()));
            on_ = true;
        }
    }
    settings_.setValue(onKey, on_ ? "on" : "off");
    if (window_)
        window_->refresh();
    return on_ == on;
}

quint16 RemoteControl::port() const
{
    overlay::Overlay* server = on_ ? overlay_.runningServer() : nullptr;
    return server ? server->port() : 0;
}

QString RemoteControl::address() const
{
    const quint16 listening = port();
    return listening ? QStringLiteral("http://127.0.0.1:%1/api/v1/").arg(listening) : QString();
}

QByteArray RemoteControl::regenerateToken()
{
    const QByteArray token = token_.regenerate();
    if (!token.isEmpty() && on_) {
        if (overlay::Overlay* server = overlay_.runningServer())
            server->setControl(&dispatch_, token);
    }
    return token;
}

RemoteControlWindow* RemoteControl::window()
{
    return window_;
}

void RemoteControl::openWindow()
{
    if (!window_) {
        window_ = new RemoteControlWindow(*this, &mainWindow_);
        window_->adjustSize();
        // Over the main window, where the host is looking.
        window_->move(mainWindow_.frameGeometry().center() - window_->rect().center());
    }
    window_->refresh();
    window_->showNormal();
    window_->raise();
    window_->activateWindow();
}
