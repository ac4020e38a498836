#pragma once
// What the overlay page shows: the two teams with their totals and colours,
// the gap, the banner's message, the PK round's clock or result, a card for
// the last game played, and whether the host has hidden or swapped it. Texts
// are those the main window shows; the short forms are the page's.
#include <QByteArray>
#include <QString>

#include <array>
#include <optional>

namespace overlay {

struct Team {
    QString name;
    QString total;  // the text of the total's box, as typed or computed
    QString shown;  // the total for viewers ("1.2万", "0" when empty)
    double amount = 0; // what the tally counts the total as
    QString colour; // "#rrggbb"

    bool operator==(const Team&) const = default;
};

struct Round {
    bool running = false;
    int remainingSeconds = 0;
    QString result; // "棒棒糖队 胜！" or "平局" once over; empty while running

    bool operator==(const Round&) const = default;
};

// A game's outcome, shown for a few seconds.
struct Card {
    QString kind; // "prize", "dice" or "guess": a page option can turn each off
    QString title;
    QString text;
    std::array<int, 3> dice{}; // the faces, for "dice"
    // Counts cards, so the same outcome twice shows twice.
    quint64 number = 0;

    bool operator==(const Card&) const = default;
};

struct OverlayState {
    Team lollipop;
    Team duck;
    QString gap;      // the gap's box, refreshed by the window once a second
    QString gapShown; // the gap's size for viewers, from the two totals
    QString banner; // the message that scrolls, without its lead-in; empty when none
    // Counts banner pushes, so that pushing the same message again starts it over.
    quint64 bannerPush = 0;
    bool hidden = false;  // the host hid the page's content
    bool swapped = false; // the duck team on the left
    std::optional<Round> round;
    std::optional<Card> card;

    bool operator==(const OverlayState&) const = default;
};

// {"teams":[{"name","total","shown","amount","colour"},{…}],"gap","gapShown",
//  "banner","bannerPush","hidden","swapped",
//  "round":null|{"running","remaining","result"},
//  "card":null|{"kind","title","text","dice":[a,b,c]?,"number"}}
QByteArray toJson(const OverlayState& state);

} // namespace overlay
