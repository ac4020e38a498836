#include "app/overlaycontrol.h"

#include "app/overlaysettings.h"
#include "core/text.h"
#include "core/vieweramount.h"
#include "gui/controls.h"
#include "gui/messagebox.h"
#include "tally/banner.h"

#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QMenu>

#include <cmath>
#include <cstdio>

namespace {

constexpr char onKey[] = "overlay";
constexpr char portKey[] = "overlayPort";
constexpr char swappedKey[] = "overlaySwapped";
constexpr char hideKeysKey[] = "overlayHideKeys";
constexpr char swapKeysKey[] = "overlaySwapKeys";
const char* const colourKeys[] = {"overlayColourLollipop", "overlayColourDuck"};

QKeySequence keysFrom(const gui::AppSettings& settings, const char* key, const char* fallback)
{
    const QKeySequence keys = QKeySequence::fromString(settings.value(key, fallback), QKeySequence::PortableText);
    // One key with its modifiers: chords have no global form.
    return keys.isEmpty() ? QKeySequence() : QKeySequence(keys[0]);
}

} // namespace

OverlayControl::OverlayControl(QWidget& mainWindow, const tally::Model& tally, Banner& banner, QMenu& trayMenu)
    : mainWindow_(mainWindow)
    , tally_(tally)
    , banner_(banner)
    , action_(new QAction(QStringLiteral("直播画面显示比分"), &mainWindow))
    , hideAction_(new QAction(QStringLiteral("隐藏直播画面"), &mainWindow))
    , swapAction_(new QAction(QStringLiteral("直播画面左右互换"), &mainWindow))
    , settingsAction_(new QAction(QStringLiteral("直播画面设置…"), &mainWindow))
    , keys_(mainWindow, *hideAction_, *swapAction_)
{
    action_->setObjectName(QStringLiteral("overlaySwitch"));
    action_->setCheckable(true);
    hideAction_->setObjectName(QStringLiteral("overlayHide"));
    hideAction_->setCheckable(true);
    swapAction_->setObjectName(QStringLiteral("overlaySwap"));
    swapAction_->setCheckable(true);
    settingsAction_->setObjectName(QStringLiteral("overlaySettings"));
    QObject::connect(action_, &QAction::triggered, action_, [this](bool on) { setOn(on); });
    QObject::connect(hideAction_, &QAction::triggered, hideAction_, [this](bool on) { setHidden(on); });
    QObject::connect(swapAction_, &QAction::triggered, swapAction_, [this](bool on) { setSwapped(on); });
    QObject::connect(settingsAction_, &QAction::triggered, settingsAction_, [this] { openSettings(); });
    trayMenu.addSeparator();
    for (QAction* item : {action_, hideAction_, swapAction_, settingsAction_}) {
        trayMenu.addAction(item);
        mainWindow.addAction(item);
    }
    mainWindow.setContextMenuPolicy(Qt::ActionsContextMenu);

    // They act on the page: of no use while it is off.
    hideAction_->setEnabled(false);
    swapAction_->setEnabled(false);

    cardTimer_.setSingleShot(true);
    cardTimer_.setInterval(cardMs);
    QObject::connect(&cardTimer_, &QTimer::timeout, action_, [this] {
        card_.reset();
        update();
    });

    resultTimer_.setSingleShot(true);
    resultTimer_.setInterval(resultMs);
    QObject::connect(&resultTimer_, &QTimer::timeout, action_, [this] {
        roundResult_.clear();
        update();
    });

    listening_ = tally.listen([this](const TallyState&, tally::Change) { update(); });
    QObject::connect(&banner.notifier(), &BannerNotifier::changed, action_, [this] {
        ++bannerChanges_;
        update();
    });
}

OverlayControl::~OverlayControl() = default;

QColor OverlayControl::defaultColour(Side side)
{
    // The program's red, and a blue as far from it as legible over dark and light video.
    return side == Lollipop ? QColor(255, 0, 0) : QColor(30, 120, 255);
}

overlay::Team OverlayControl::team(Side side, const std::string& modelName, const std::string& total) const
{
    // Until the host names the teams, the page names them by the totals' captions.
    const std::u16string_view title = side == Lollipop ? tally::lollipopTitle : tally::duckTitle;
    const double amount = viewer::amount(total);
    return {modelName == tally::membersCaption() ? QString::fromUtf16(title.data(), qsizetype(title.size()))
                                                 : gui::decode(modelName).trimmed(),
            gui::decode(total), gui::decode(viewer::shortTotal(total)), std::isfinite(amount) ? amount : 0.0,
            colours_[side].name()};
}

overlay::OverlayState OverlayControl::state() const
{
    const TallyState& tally = tally_.state();
    overlay::OverlayState state;
    state.lollipop = team(Lollipop, tally.lollipopName, tally.lollipopTotal);
    state.duck = team(Duck, tally.duckName, tally.duckTotal);
    state.gap = gui::decode(tally.gap);
    // The gap for viewers at once, from the totals as the page shows them;
    // the window's own refreshes once a second.
    state.gapShown = gui::decode(viewer::shortTotal(text::ofReal(std::fabs(state.lollipop.amount - state.duck.amount))));
    state.banner = gui::decode(banner_.message());
    state.bannerPush = bannerChanges_;
    state.hidden = hidden_;
    state.swapped = swapped_;
    state.card = card_;
    state.round = round();
    return state;
}

std::optional<overlay::Round> OverlayControl::round() const
{
    if (!match_)
        return std::nullopt;
    const PkMatch::View view = match_->view();
    const bool underWay = view.phase == pk::Phase::Running || view.phase == pk::Phase::Paused;
    if (!underWay && roundResult_.isEmpty())
        return std::nullopt;
    return overlay::Round{view.phase == pk::Phase::Running, underWay ? view.remainingSeconds : 0, roundResult_};
}

void OverlayControl::follow(PkMatch& match)
{
    match_ = &match;
    QObject::connect(&match, &PkMatch::changed, action_, [this] {
        // A new round takes the last one's result off the page.
        if (match_ && match_->phase() != pk::Phase::Ended && !roundResult_.isEmpty()) {
            roundResult_.clear();
            resultTimer_.stop();
        }
        update();
    });
    QObject::connect(&match, &PkMatch::ended, action_, [this] {
        // The totals that decided it, as the round read them at its end.
        const TallyState& teams = tally_.state();
        switch (pk::winnerOf(teams.lollipopTotal, teams.duckTotal)) {
        case pk::Winner::Lollipop: roundResult_ = PkMatch::lollipopName(teams) + QStringLiteral(" 胜！"); break;
        case pk::Winner::Duck: roundResult_ = PkMatch::duckName(teams) + QStringLiteral(" 胜！"); break;
        case pk::Winner::Draw: roundResult_ = QStringLiteral("平局"); break;
        }
        resultTimer_.start();
        update();
    });
    update();
}

// Not at start-up: the settings file is read when the overlay is first used.
void OverlayControl::loadChoices()
{
    if (loaded_)
        return;
    loaded_ = true;
    for (Side side : {Lollipop, Duck}) {
        const QColor remembered(settings_.value(colourKeys[side]));
        colours_[side] = remembered.isValid() ? remembered : defaultColour(side);
    }
    swapped_ = settings_.value(swappedKey) == "on";
    swapAction_->setChecked(swapped_);
}

void OverlayControl::update()
{
    if (server_)
        server_->publish(state());
}

void OverlayControl::setHidden(bool hidden)
{
    hidden_ = hidden;
    hideAction_->setChecked(hidden);
    update();
}

void OverlayControl::setSwapped(bool swapped)
{
    swapped_ = swapped;
    swapAction_->setChecked(swapped);
    saveChoice({{swappedKey, swapped ? "on" : "off"}});
    update();
}

void OverlayControl::setColour(Side side, const QColor& colour, Choice choice)
{
    loadChoices();
    if (!colour.isValid())
        return;
    if (colour != colours_[side]) {
        colours_[side] = colour;
        update();
    }
    if (choice == Choice::Chosen && settings_.value(colourKeys[side]) != colour.name())
        saveChoice({{colourKeys[side], colour.name()}});
}

void OverlayControl::resetColours()
{
    loadChoices();
    colours_ = {defaultColour(Lollipop), defaultColour(Duck)};
    update();
    saveChoice({{colourKeys[Lollipop], colours_[Lollipop].name()}, {colourKeys[Duck], colours_[Duck].name()}});
}

QKeySequence OverlayControl::hideKeys() const
{
    return keysFrom(settings_, hideKeysKey, "Ctrl+Alt+V");
}

QKeySequence OverlayControl::swapKeys() const
{
    return keysFrom(settings_, swapKeysKey, "Ctrl+Alt+X");
}

QString OverlayControl::setKeys(const QKeySequence& hide, const QKeySequence& swap)
{
    saveChoice({{hideKeysKey, hide.toString(QKeySequence::PortableText)},
                {swapKeysKey, swap.toString(QKeySequence::PortableText)}});
    keysReport_.clear();
    if (server_)
        holdKeys();
    return keysReport_;
}

void OverlayControl::holdKeys()
{
    keysReport_ = keys_.hold(hideKeys(), swapKeys());
    if (!keysReport_.isEmpty())
        std::fprintf(stderr, "Vorlix: %s\n", keysReport_.toUtf8().constData());
}

void OverlayControl::showCard(overlay::Card card)
{
    card.number = ++cards_;
    card_ = std::move(card);
    cardTimer_.start();
    update();
}

void OverlayControl::openSettings()
{
    loadChoices();
    if (!settingsWindow_)
        settingsWindow_ = std::make_unique<OverlaySettings>(*this, mainWindow_);
    settingsWindow_->open();
}

quint16 OverlayControl::start(quint16 port)
{
    loadChoices();
    if (!server_) {
        server_ = overlay::makeOverlay();
        if (!server_ || server_->start(port) == 0) {
            server_.reset();
            action_->setChecked(false);
            return 0;
        }
    }
    if (!pageOn_) {
        holdKeys();
        if (roundSource_ && !match_)
            follow(roundSource_());
    }
    server_->showPage(true);
    pageOn_ = true;
    if (match_)
        match_->setWatched(this, true);
    server_->publish(state());
    action_->setChecked(true);
    hideAction_->setEnabled(true);
    swapAction_->setEnabled(true);
    return server_->port();
}

overlay::Overlay* OverlayControl::serverForControl()
{
    loadChoices();
    if (!server_) {
        server_ = overlay::makeOverlay();
        if (!server_ || server_->start(rememberedPort()) == 0) {
            server_.reset();
            return nullptr;
        }
        server_->showPage(false);
        server_->publish(state());
    }
    controlOn_ = true;
    return server_.get();
}

void OverlayControl::releaseControl()
{
    controlOn_ = false;
    if (!server_)
        return;
    server_->setControl(nullptr, {});
    if (!pageOn_)
        server_.reset();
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
        pageOn_ = false;
        if (match_)
            match_->setWatched(this, false);
        keys_.release();
        if (controlOn_ && server_)
            server_->showPage(false);
        else
            server_.reset();
        action_->setChecked(false);
        hideAction_->setEnabled(false);
        swapAction_->setEnabled(false);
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
