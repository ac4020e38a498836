#pragma once
// What the overlay page shows: the two teams with their totals, the gap and
// the banner's message, all as the texts the main window shows.
#include <QByteArray>
#include <QString>

namespace overlay {

struct Team {
    QString name;
    QString total; // the text of the total's box, as typed or computed

    bool operator==(const Team&) const = default;
};

struct OverlayState {
    Team lollipop;
    Team duck;
    QString gap;
    QString banner; // the message that scrolls, without its lead-in; empty when none
    // Counts banner pushes, so that pushing the same message again starts it over.
    quint64 bannerPush = 0;

    bool operator==(const OverlayState&) const = default;
};

// {"teams":[{"name":…,"total":…},{…}],"gap":…,"banner":…,"bannerPush":n}
QByteArray toJson(const OverlayState& state);

} // namespace overlay
