#include "app/controldispatch.h"

#include "app/pkcontrol.h"
#include "core/text.h"
#include "gui/controls.h"
#include "history/tallyundo.h"
#include "pk/pkmatch.h"
#include "tally/banner.h"
#include "tally/tally.h"
#include "ui_mainwindow.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

overlay::ControlReply refused(int status, const char* code, const char* message)
{
    return {status, QByteArray::fromStdString(control::Refusal{status, code, message, {}}.json())};
}

} // namespace

ControlDispatch::ControlDispatch(Ui::MainWindow& ui, Tally& tally, TallyUndo& undo, Banner& banner, PkControl& pk)
    : ui_(ui), tally_(tally), undo_(undo), banner_(banner), pk_(pk)
{
}

namespace {

const char* phaseWord(pk::Phase phase)
{
    switch (phase) {
    case pk::Phase::Ready:
        return "ready";
    case pk::Phase::Running:
        return "running";
    case pk::Phase::Paused:
        return "paused";
    case pk::Phase::Ended:
        return "ended";
    }
    return "ready";
}

} // namespace

namespace {

QJsonObject roundJson(const PkMatch::View& round)
{
    return QJsonObject{{"phase", phaseWord(round.phase)},
                       {"length", round.lengthSeconds},
                       {"remaining", round.remainingSeconds},
                       {"finalStretch", round.finalStretch},
                       {"result", round.result},
                       {"addsLocked", round.addsLocked}};
}

} // namespace

QByteArray ControlDispatch::stateJson() const
{
    const TallyState tally = tally_.read();
    const auto team = [](int number, const QWidget* name, const std::string& label, const std::string& total) {
        return QJsonObject{{"team", number},
                           {"name", gui::shownText(name)},
                           {"label", gui::decode(label)},
                           {"total", gui::decode(total)},
                           {"value", text::number(total)}};
    };
    const QJsonObject state{
        {"teams", QJsonArray{team(1, ui_.分组框1, tally.lollipopName, tally.lollipopTotal),
                             team(2, ui_.分组框2, tally.duckName, tally.duckTotal)}},
        {"gap", gui::decode(tally.gap)},
        {"banner", gui::decode(banner_.message())},
        {"round", roundJson(pk_.match().view())},
        {"canUndo", undo_.canUndo()},
        {"canRedo", undo_.canRedo()},
    };
    return QJsonDocument(state).toJson(QJsonDocument::Compact);
}

overlay::ControlReply ControlDispatch::run(const control::Command& command)
{
    using control::Action;
    switch (command.action) {
    case Action::State:
        return changed();
    case Action::Add:
        tally_.addTo(command.team, double(command.amount));
        return changed();
    case Action::Undo:
        if (!undo_.canUndo())
            return refused(409, "nothing_to_undo", "there is no step to undo");
        undo_.undo();
        return changed();
    case Action::Redo:
        if (!undo_.canRedo())
            return refused(409, "nothing_to_redo", "there is no step to redo");
        undo_.redo();
        return changed();
    case Action::Reset:
        tally_.按钮1_clicked();
        return changed();
    case Action::Banner:
        banner_.push(gui::encode(QString::fromStdString(command.text)));
        return changed();
    case Action::RoundStart:
    case Action::RoundPause:
    case Action::RoundResume:
    case Action::RoundEnd:
        return runRound(command);
    }
    return refused(400, "bad_request", "unknown command");
}

// As the PK window's buttons do; a step the round's phase does not allow
// changes nothing and says so.
overlay::ControlReply ControlDispatch::runRound(const control::Command& command)
{
    using control::Action;
    PkMatch& match = pk_.match();
    switch (command.action) {
    case Action::RoundStart:
        if (match.phase() == pk::Phase::Running || match.phase() == pk::Phase::Paused)
            return refused(409, "round_under_way", "a round is under way: end it first");
        if (command.seconds && !match.setLength(int(*command.seconds)))
            return refused(422, "out_of_range", "the length must be from 10 to 5999 seconds");
        match.start();
        return changed();
    case Action::RoundPause:
        if (!match.pause())
            return refused(409, "not_running", "no round is running");
        return changed();
    case Action::RoundResume:
        if (!match.resume())
            return refused(409, "not_paused", "no round is paused");
        return changed();
    case Action::RoundEnd:
        if (!match.end())
            return refused(409, "no_round", "no round is under way");
        return changed();
    default:
        return refused(400, "bad_request", "unknown command");
    }
}
