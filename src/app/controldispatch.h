#pragma once
// Runs the control API's commands on the program's own objects, through the
// very operations the host's clicks run: the tally's add and reset, undo and
// redo, the banner's push. So each change is one undo step, reaches the
// crash-safe copy and the overlay page, and follows the same rules.
#include "overlay/overlay.h"

#include <QByteArray>

class Banner;
class PkControl;
class Tally;
class TallyUndo;
namespace Ui { class MainWindow; }

class ControlDispatch : public overlay::ControlTarget {
public:
    // All outlive this object.
    ControlDispatch(Ui::MainWindow& ui, Tally& tally, TallyUndo& undo, Banner& banner, PkControl& pk);

    overlay::ControlReply run(const control::Command& command) override;

    // {"teams":[{"team":1,"name":…,"label":…,"total":…,"value":n},{…}],
    //  "gap":…,"banner":…,"round":{"phase":…,"length":s,"remaining":s,
    //  "finalStretch":…,"result":…,"addsLocked":…},"canUndo":…,"canRedo":…}
    QByteArray stateJson() const;

private:
    overlay::ControlReply changed() const { return {200, stateJson()}; }
    overlay::ControlReply runRound(const control::Command& command);

    Ui::MainWindow& ui_;
    Tally& tally_;
    TallyUndo& undo_;
    Banner& banner_;
    PkControl& pk_;
};
