#include "tally/tallyview.h"

#include "core/quickadds.h"
#include "core/tallymodel.h"
#include "gui/controls.h"
#include "gui/inputlimit.h"
#include "ui_mainwindow.h"

#include <QLineEdit>
#include <QTextDocument>
#include <QTextEdit>

#include <algorithm>

namespace {

// The control that shows each field.
struct Shown {
    tally::Field field;
    QWidget* control;
    bool typed; // the host types into it
};

std::array<Shown, std::size(tally::fields)> controls(Ui::MainWindow& ui)
{
    return {{{&TallyState::lollipopName, ui.分组框3, false},
             {&TallyState::duckName, ui.分组框4, false},
             {&TallyState::lollipopTotal, ui.编辑框1, true},
             {&TallyState::duckTotal, ui.编辑框2, true},
             {&TallyState::gap, ui.编辑框7, true},
             {&TallyState::lollipopMembers, ui.编辑框5, true},
             {&TallyState::duckMembers, ui.编辑框6, true}}};
}

} // namespace

TallyView::TallyView(Ui::MainWindow& ui, QTimer& 时钟2, tally::Model& model)
    : ui_(ui), model_(model), beat_(时钟2, gapRefreshMs)
{
    for (const tally::QuickAdd& add : tally::quickAdds) {
        const QString name = QString::fromUtf16(add.button.data(), qsizetype(add.button.size()));
        QPushButton* button = ui.分组框8->findChild<QPushButton*>(name);
        if (!button)
            button = ui.分组框9->findChild<QPushButton*>(name);
        if (!button)
            continue;
        QObject::connect(button, &QPushButton::clicked, button, [this, &add] {
            handTyping();
            model_.add(add.team, add.amount);
        });
    }
    QObject::connect(ui.按钮8, &QPushButton::clicked, ui.按钮8, [this] { 按钮8_clicked(); });
    QObject::connect(ui.按钮15, &QPushButton::clicked, ui.按钮15, [this] { 按钮15_clicked(); });
    QObject::connect(ui.按钮17, &QPushButton::clicked, ui.按钮17, [this] { 按钮17_clicked(); });
    QObject::connect(ui.按钮1, &QPushButton::clicked, ui.按钮1, [this] { 按钮1_clicked(); });
    QObject::connect(&时钟2, &QTimer::timeout, ui.编辑框7, [this] { 时钟2_tick(); });

    for (QLineEdit* total : {ui.编辑框1, ui.编辑框2, ui.编辑框7})
        gui::limitTyping(total, tally::totalTypingLimit);

    typed_.setSingleShot(true);
    typed_.setInterval(0);
    QObject::connect(&typed_, &QTimer::timeout, ui.编辑框1, [this] { handTyping(); });
    // Texts the view writes itself are the model's already.
    const auto typed = [this] {
        if (!writing_)
            typed_.start();
    };
    for (QLineEdit* edit : {ui.编辑框1, ui.编辑框2, ui.编辑框7})
        QObject::connect(edit, &QLineEdit::textChanged, ui.编辑框1, typed);
    for (QTextEdit* edit : {ui.编辑框5, ui.编辑框6}) {
        QObject::connect(edit->document(), &QTextDocument::contentsChange, edit,
                         [this](int position, int, int added) {
                             insertedAt_ = position;
                             inserted_ = writing_ ? 0 : added;
                         });
        QObject::connect(edit, &QTextEdit::textChanged, edit, [this, edit] { limitMembers(edit); });
        QObject::connect(edit, &QTextEdit::textChanged, ui.编辑框1, typed);
    }

    for (const Shown& shown : controls(ui))
        shown_.*shown.field = gui::text(shown.control);
    show(model.state());
    listening_ = model.listen([this](const TallyState& state, tally::Change) {
        show(state);
        beat_.resume();
    });
}

void TallyView::show(const TallyState& state)
{
    writing_ = true;
    for (const Shown& shown : controls(ui_)) {
        const std::string& text = state.*shown.field;
        // A box the host is typing into keeps its text until it is handed over;
        // one that already shows the text is left alone, with its cursor.
        if (text != shown_.*shown.field && gui::text(shown.control) != text)
            gui::setText(shown.control, text);
    }
    shown_ = state;
    writing_ = false;
}

void TallyView::limitMembers(QTextEdit* members)
{
    QTextDocument* document = members->document();
    const int excess = document->characterCount() - 1 - tally::membersTypingLimit;
    if (inserted_ <= 0 || excess <= 0)
        return;
    // Only the insertion is cut, from its end: a longer text the program set stays.
    // Qt counts the closing paragraph mark into the first insertion.
    const int end = std::min(insertedAt_ + inserted_, document->characterCount() - 1);
    int start = std::max(insertedAt_, end - excess);
    if (document->characterAt(start).isLowSurrogate())
        --start; // a character outside the basic plane goes whole
    inserted_ = 0;
    QTextCursor cut(document);
    cut.setPosition(start);
    cut.setPosition(end, QTextCursor::KeepAnchor);
    cut.removeSelectedText();
}

void TallyView::handTyping()
{
    typed_.stop();
    for (const Shown& shown : controls(ui_)) {
        if (!shown.typed)
            continue;
        std::string text = gui::text(shown.control);
        if (text != model_.state().*shown.field)
            model_.type(shown.field, std::move(text));
    }
}

void TallyView::按钮8_clicked()
{
    handTyping();
    // A refused add keeps the amount typed.
    if (model_.customAdd(tally::Team::Lollipop, gui::text(ui_.编辑框8)))
        gui::setText(ui_.编辑框8, "");
}

void TallyView::按钮15_clicked()
{
    handTyping();
    if (model_.customAdd(tally::Team::Duck, gui::text(ui_.编辑框9)))
        gui::setText(ui_.编辑框9, "");
}

void TallyView::时钟2_tick()
{
    beat_.ticked();
    // Whatever was typed since the last hand-over has the hand-over pending.
    if (typed_.isActive())
        handTyping();
    model_.refreshGap();
    // Until the tally changes again, every later refresh would write the gap
    // that is there: the timer rests until the next change.
    beat_.rest();
}

void TallyView::按钮17_clicked()
{
    handTyping();
    model_.setTeams(gui::text(ui_.编辑框12), gui::text(ui_.编辑框13));
}

void TallyView::按钮1_clicked()
{
    handTyping();
    model_.reset();
    gui::setText(ui_.编辑框12, tally::membersCaption());
    gui::setText(ui_.编辑框13, tally::membersCaption());
}
