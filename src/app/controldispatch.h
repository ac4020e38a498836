#pragma once
// Runs the control API's commands on the program's own objects, through the
// very operations the host's clicks run: the tally's add and reset, undo and
// redo, the banner's push. So each change is one undo step, reaches the
// crash-safe copy and the overlay page, and follows the same rules.
#include "core/tallymodel.h"
#include "overlay/overlay.h"

#include <QByteArray>

#include <functional>

class Banner;
class PkControl;
class TallyUndo;

class ControlDispatch : public overlay::ControlTarget {
public:
    // All outlive this object; reset runs the host's "重新开始" as a whole.
    ControlDispatch(tally::Model& tally, std::function<void()> reset, TallyUndo& undo, Banner& banner, PkControl& pk);

    overlay::ControlReply run(const control::Command& command) override;

    // {"teams":[{"team":1,"name":…,"label":…,"total":…,"value":n},{…}],
    //  "gap":…,"banner":…,"round":{"phase":…,"length":s,"remaining":s,
    //  "finalStretch":…,"result":…,"addsLocked":…},"canUndo":…,"canRedo":…}
    QByteArray stateJson() const;

private:
    overlay::ControlReply changed() const { return {200, stateJson()}; }
    overlay::ControlReply runRound(const control::Command& command);

    tally::Model& tally_;
    std::function<void()> reset_;
    TallyUndo& undo_;
    Banner& banner_;
    PkControl& pk_;
};
