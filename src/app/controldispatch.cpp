#include "app/controldispatch.h"

#include "core/text.h"
#include "gui/controls.h"
#include "history/tallyundo.h"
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

ControlDispatch::ControlDispatch(Ui::MainWindow& ui, Tally& tally, TallyUndo& undo, Banner& banner)
    : ui_(ui), tally_(tally), undo_(undo), banner_(banner)
{
}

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
        {"round", QJsonValue::Null},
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
        return refused(503, "not_available", "this Vorlix has no PK round");
    }
    return refused(400, "bad_request", "unknown command");
}
