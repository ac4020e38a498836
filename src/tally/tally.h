#pragma once
// The team tally: quick and custom adds to the two teams' totals, the gap
// between them, team labels and the reset of the whole board. The controls
// are its state (the host types into them); read() and apply() see them as
// one TallyState, and notifier() announces every change once.
#include "tally/tallynotifier.h"
#include "tally/tallystate.h"

#include <QTimer>

#include <functional>

class Banner;
class Calculator;
class QWidget;
namespace Ui { class MainWindow; }

class Tally {
public:
    // Connects the tally's buttons and the gap refresh on 时钟2. The reset
    // also clears the banner and the calculator, which must outlive the tally.
    Tally(Ui::MainWindow& ui, QTimer& 时钟2, Banner& banner, Calculator& calculator);

    void 按钮8_clicked();
    void 按钮15_clicked();
    void 按钮17_clicked();
    void 按钮1_clicked();
    void 时钟2_tick();

    // A quick add of any amount: team 1 is the lollipop team, 2 the duck team.
    void addTo(int team, double amount);

    TallyState read() const;
    // Writes the fields that differ from the controls; announces the change.
    void apply(const TallyState& state);
    TallyNotifier& notifier() { return notifier_; }
    // Asked before each quick or custom add; an add it refuses does nothing.
    std::function<bool()> addsAllowed;
    // Whether the change announced last was the host typing into a box
    // (undo joins typing into one step), not a handler or apply().
    bool lastChangeTyped() const { return lastChangeTyped_; }

private:
    // Runs a change of the controls and announces it once it is done.
    template <class Change>
    void changing(Change change);
    void announceIfChanged(bool typed);
    void setupAnnouncements();

    // The twelve quick-add buttons: total := total + amount.
    void quickAdd(QWidget* total, double amount);

    Ui::MainWindow& ui_;
    Banner& banner_;
    Calculator& calculator_;
    TallyNotifier notifier_;
    // The state last announced.
    TallyState announced_;
    bool changing_ = false;
    bool lastChangeTyped_ = false;
    // Typing is announced when its event is done, once for all its edits.
    QTimer typed_;
};
