#include "app/overlaycontrol.h"

#include "gui/controls.h"
#include "gui/messagebox.h"
#include "tally/banner.h"
#include "tally/tally.h"
#include "ui_mainwindow.h"

#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QMenu>

#include <cstdio>

namespace {

constexpr char onKey[] = "overlay";
constexpr char portKey[] = "overlayPort";

} // namespace

OverlayControl::OverlayControl(QWidget& mainWindow, Ui::MainWindow& ui, Tally& tally, Banner& banner, QMenu& trayMenu)
    : ui_(ui), tally_(tally), banner_(banner), action_(new QAction(QStringLiteral("直播画面显示比分"), &mainWindow))
{
    action_->setObjectName(QStringLiteral("overlaySwitch"));
    action_->setCheckable(true);
    QObject::connect(action_, &QAction::triggered, action_, [this](bool on) { setOn(on); });
    trayMenu.addSeparator();
    trayMenu.addAction(action_);
    mainWindow.addAction(action_);
    mainWindow.setContextMenuPolicy(Qt::ActionsContextMenu);

    QObject::connect(&tally.notifier(), &TallyNotifier::changed, action_, [this] { update(); });
    banner.changed = [this] {
        ++bannerChanges_;
        update();
    };
}

OverlayControl::~OverlayControl()
{
    banner_.changed = nullptr;
}

overlay::OverlayState OverlayControl::state() const
{
    const TallyState tally = tally_.read();
    overlay::OverlayState state;
    // The names over the totals ("棒棒糖队", "小黄鸭队"), as the window shows them.
    state.lollipop = {gui::shownText(ui_.分组框1), gui::decode(tally.lollipopTotal)};
    state.duck = {gui::shownText(ui_.分组框2), gui::decode(tally.duckTotal)};
    state.gap = gui::decode(tally.gap);
    state.banner = gui::decode(banner_.message());
    state.bannerPush = bannerChanges_;
    return state;
}

void OverlayControl::update()
{
    if (server_)
        server_->publish(state());
}

quint16 OverlayControl::start(quint16 port)
{
    if (!server_) {
        server_ = overlay::makeOverlay();
        if (!server_ || server_->start(port) == 0) {
            server_.reset();
            action_->setChecked(false);
            return 0;
        }
    }
    server_->publish(state());
    action_->setChecked(true);
    return server_->port();
}

quint16 OverlayControl::rememberedPort() const
{
    const uint port = settings_.value(portKey).toUInt();
    return port > 0 && port <= 65535 ? quint16(port) : overlay::Overlay::defaultPort;
}

void OverlayControl::restoreChoice()
{
    if (settings_.value(onKey) != "on")
        return;
    const quint16 remembered = rememberedPort();
    const quint16 port = start(remembered);
    // The browser source still points at the old port: the host must know.
    if (port != 0 && port != remembered)
        remember();
}

quint16 OverlayControl::startForThisRun(quint16 port)
{
    const quint16 chosen = start(port);
    if (chosen)
        std::printf("Overlay: http://127.0.0.1:%u/\n", unsigned(chosen));
    else
        std::fprintf(stderr, "Overlay: could not start (no free port, or the overlay module is missing)\n");
    std::fflush(stdout);
    return chosen;
}

void OverlayControl::setOn(bool on)
{
    if (!on) {
        server_.reset();
        action_->setChecked(false);
        saveChoice({{onKey, "off"}});
        return;
    }
    if (start(rememberedPort()) == 0) {
        gui::messageBox(gui::bytes(u"直播画面比分页面无法启动。"), gui::ErrorIcon, gui::bytes(u"Vorlix"));
        return;
    }
    remember();
}

void OverlayControl::remember()
{
    saveChoice({{onKey, "on"}, {portKey, QString::number(server_->port())}});
    const QString address = server_->address();
    QGuiApplication::clipboard()->setText(address);
    gui::messageBox(gui::bytes(u"直播软件中添加浏览器源（1920 × 1080），地址已复制：\n") + gui::encode(address),
                    gui::InformationIcon, gui::bytes(u"Vorlix"));
}

void OverlayControl::saveChoice(std::initializer_list<std::pair<const char*, QString>> values)
{
    bool saved = true;
    for (const auto& [key, value] : values)
        saved = settings_.setValue(key, value) && saved;
    if (!saved)
        gui::messageBox(gui::encode(QStringLiteral("设置无法保存到 %1，下次启动时不会记住。")
                                        .arg(QDir::toNativeSeparators(settings_.file()))),
                        gui::ErrorIcon, gui::bytes(u"Vorlix"));
}
