#pragma once
// Turns the overlay for the streaming software on and off and keeps it fed:
// every change of the totals, the gap, the banner and the games' outcomes
// reaches the page, with the teams' colours and whether the host hid or
// swapped it. The switch and its companions (hide, swap, the settings window)
// sit after a separator in the tray menu and in the main window's own
// right-click menu. The server is made when first turned on; the control API
// shares it, so it also runs, with the page hidden, while only the control
// API is on.
#include "app/overlaykeys.h"
#include "core/tallymodel.h"
#include "gui/appsettings.h"
#include "overlay/overlay.h"
#include "pk/pkmatch.h"

#include <QColor>
#include <QPointer>
#include <QTimer>

#include <array>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <utility>

class Banner;
class OverlaySettings;
class QAction;
class QMenu;
class QWidget;

class OverlayControl {
public:
    enum Side { Lollipop, Duck };
    // How long a game's card, and a round's result, stay on the page.
    static constexpr int cardMs = 6000;
    static constexpr int resultMs = 8000;

    // Adds the switch and its companions to trayMenu and to mainWindow's
    // right-click menu.
    OverlayControl(QWidget& mainWindow, const tally::Model& tally, Banner& banner, QMenu& trayMenu);
    ~OverlayControl();

    // Turns the overlay on when the host left it on last time; if its port
    // is taken, the new address is remembered and shown.
    void restoreChoice();
    // On for this run only, at port or another free one; prints the address.
    // Returns the port, 0 when the server could not listen.
    quint16 startForThisRun(quint16 port);

    // The switch's action: on remembers the choice and the port, shows the
    // address and copies it; off closes every page's connection.
    void setOn(bool on);

    // The page's content fades out while hidden (for this run only).
    void setHidden(bool hidden);
    // The duck team on the left; remembered.
    void setSwapped(bool swapped);
    bool swapped() const { return swapped_; }
    // A team's colour on the page. One the host is only trying in the
    // picker is shown, not written; a chosen one is remembered.
    enum class Choice { Trying, Chosen };
    void setColour(Side side, const QColor& colour, Choice choice = Choice::Chosen);
    // Both teams back to their default colours, remembered.
    void resetColours();
    QColor colour(Side side) const { return colours_[side]; }
    static QColor defaultColour(Side side);

    // The hide and swap keys, as remembered (or the defaults).
    QKeySequence hideKeys() const;
    QKeySequence swapKeys() const;
    // Remembers new keys and takes them at once while on; returns what went
    // wrong in the host's words, empty when nothing did.
    QString setKeys(const QKeySequence& hide, const QKeySequence& swap);
    // What went wrong when the keys were last taken.
    const QString& keysReport() const { return keysReport_; }

    // Shows a game's outcome on the page for cardMs.
    void showCard(overlay::Card card);

    // Where the PK round is, asked when the overlay first starts: the page
    // then shows its clock, and its result for resultMs once it ends. The
    // round outlives this object.
    void setRoundSource(std::function<PkMatch&()> source) { roundSource_ = std::move(source); }

    // The settings window, made when first opened.
    void openSettings();

    QAction& action() { return *action_; }
    QAction& hideAction() { return *hideAction_; }
    QAction& swapAction() { return *swapAction_; }
    QAction& settingsAction() { return *settingsAction_; }
    // Null while off.
    overlay::Overlay* server() { return pageOn_ ? server_.get() : nullptr; }
    OverlaySettings* settingsWindow() { return settingsWindow_.get(); }
    overlay::OverlayState state() const;

    // The server for the control API: the page's, or one started at the
    // remembered port with the page hidden. Null when none could start.
    overlay::Overlay* serverForControl();
    // The control API is off: its routes close, and the server goes unless
    // the page is on.
    void releaseControl();
    // The server, whatever it runs for; null when none runs.
    overlay::Overlay* runningServer() { return server_.get(); }

private:
    quint16 start(quint16 port);
    quint16 rememberedPort() const;
    // Saves the choice and the port, copies the address and shows it.
    void remember();
    void loadChoices();
    void follow(PkMatch& match);
    // Writes the values to the settings file; tells the host when it could not.
    void saveChoice(std::initializer_list<std::pair<const char*, QString>> values);
    void update();
    void holdKeys();
    std::optional<overlay::Round> round() const;
    overlay::Team team(Side side, const std::string& modelName, const std::string& total) const;

    QWidget& mainWindow_;
    const tally::Model& tally_;
    Banner& banner_;
    QAction* action_;
    QAction* hideAction_;
    QAction* swapAction_;
    QAction* settingsAction_;
    gui::AppSettings settings_;
    std::unique_ptr<overlay::Overlay> server_;
    bool pageOn_ = false;
    bool controlOn_ = false;
    quint64 bannerChanges_ = 0;
    tally::Model::Listening listening_;
    bool loaded_ = false;
    std::array<QColor, 2> colours_{defaultColour(Lollipop), defaultColour(Duck)};
    bool hidden_ = false;
    bool swapped_ = false;
    std::optional<overlay::Card> card_;
    quint64 cards_ = 0;
    QTimer cardTimer_;
    std::function<PkMatch&()> roundSource_;
    QPointer<PkMatch> match_; // the main window may end the round before the overlay
    QString roundResult_; // "棒棒糖队 胜！" or "平局", while shown
    QTimer resultTimer_;
    OverlayKeys keys_;
    QString keysReport_;
    std::unique_ptr<OverlaySettings> settingsWindow_;
};
