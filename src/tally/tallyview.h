#pragma once
// The tally on the main window: shows the model in the totals, the gap, the
// team captions and the member lists, runs the tally's buttons and the gap
// refresh on the model, and hands it what the host types into those boxes.
#include "core/tallymodel.h"
#include "gui/restingbeat.h"

#include <QTimer>

class QTextEdit;
namespace Ui { class MainWindow; }

class TallyView {
public:
    // Connects the tally's buttons and the gap refresh on 时钟2. The model
    // outlives the view.
    TallyView(Ui::MainWindow& ui, QTimer& 时钟2, tally::Model& model);

    void 按钮8_clicked();
    void 按钮15_clicked();
    void 按钮17_clicked();
    void 按钮1_clicked();
    void 时钟2_tick();

    // 时钟2's period.
    static constexpr int gapRefreshMs = 1000;

private:
    // Typing is handed over once the event that changed the text is done, so
    // a paste cut by the typing limit is one change; a handler hands it first.
    void handTyping();
    // Cuts what the host just put into a member list to what fits its limit.
    void limitMembers(QTextEdit* members);
    // Writes what changed in the model since it was last shown.
    void show(const TallyState& state);

    Ui::MainWindow& ui_;
    tally::Model& model_;
    gui::RestingBeat beat_;
    TallyState shown_;
    tally::Model::Listening listening_;
    bool writing_ = false;
    QTimer typed_;
    // The host's last insertion into a member list, while it is reported.
    int insertedAt_ = 0;
    int inserted_ = 0;
};
