#include "tally/tally.h"

#include "calc/calculator.h"
#include "core/text.h"
#include "gui/controls.h"
#include "gui/inputlimit.h"
#include "tally/banner.h"
#include "ui_mainwindow.h"

#include <QLineEdit>
#include <QTextEdit>

#include <cmath>
#include <initializer_list>

namespace {

// Caption of the member lists and text of their label inputs at the start.
constexpr char16_t membersCaption[] = u" 队 员 ";

// The host may type at most this many characters into a total.
constexpr int totalTypingLimit = 6;

double numberIn(const QWidget* control)
{
    return text::number(gui::text(control));
}

void writeNumber(QWidget* control, double value)
{
    gui::setText(control, text::ofReal(value));
}

} // namespace

Tally::Tally(Ui::MainWindow& ui, QTimer& 时钟2, Banner& banner, Calculator& calculator)
    : ui_(ui), banner_(banner), calculator_(calculator)
{
    const struct {
        QPushButton* button;
        QWidget* total;
        double amount;
    } quickAdds[] = {
        {ui.按钮2, ui.编辑框1, 10}, {ui.按钮3, ui.编辑框1, 33}, {ui.按钮4, ui.编辑框1, 66},
        {ui.按钮5, ui.编辑框1, 199}, {ui.按钮6, ui.编辑框1, 521}, {ui.按钮7, ui.编辑框1, 1314},
        {ui.按钮9, ui.编辑框2, 10}, {ui.按钮10, ui.编辑框2, 33}, {ui.按钮11, ui.编辑框2, 66},
        {ui.按钮12, ui.编辑框2, 199}, {ui.按钮13, ui.编辑框2, 521}, {ui.按钮14, ui.编辑框2, 1314},
    };
    for (const auto& add : quickAdds) {
        QObject::connect(add.button, &QPushButton::clicked, add.button,
                         [this, total = add.total, amount = add.amount] { quickAdd(total, amount); });
    }
    QObject::connect(ui.按钮8, &QPushButton::clicked, ui.按钮8, [this] { 按钮8_clicked(); });
    QObject::connect(ui.按钮15, &QPushButton::clicked, ui.按钮15, [this] { 按钮15_clicked(); });
    QObject::connect(ui.按钮17, &QPushButton::clicked, ui.按钮17, [this] { 按钮17_clicked(); });
    QObject::connect(ui.按钮1, &QPushButton::clicked, ui.按钮1, [this] { 按钮1_clicked(); });
    QObject::connect(&时钟2, &QTimer::timeout, ui.编辑框7, [this] { 时钟2_tick(); });

    for (QLineEdit* total : {ui.编辑框1, ui.编辑框2, ui.编辑框7})
        gui::limitTyping(total, totalTypingLimit);
    setupAnnouncements();
}

void Tally::setupAnnouncements()
{
    announced_ = read();
    typed_.setSingleShot(true);
    typed_.setInterval(0);
    QObject::connect(&typed_, &QTimer::timeout, &notifier_, [this] { announceIfChanged(true); });
    // Texts the tally's own handlers set are announced by the handler.
    const auto typed = [this] {
        if (!changing_)
            typed_.start();
    };
    for (QLineEdit* edit : {ui_.编辑框1, ui_.编辑框2, ui_.编辑框7})
        QObject::connect(edit, &QLineEdit::textChanged, &notifier_, typed);
    for (QTextEdit* edit : {ui_.编辑框5, ui_.编辑框6})
        QObject::connect(edit, &QTextEdit::textChanged, &notifier_, typed);
}

template <class Change>
void Tally::changing(Change change)
{
    const bool outer = !changing_;
    changing_ = true;
    change();
    if (!outer)
        return;
    changing_ = false;
    announceIfChanged(false);
}

void Tally::announceIfChanged(bool typed)
{
    typed_.stop();
    TallyState now = read();
    if (now == announced_)
        return;
    announced_ = std::move(now);
    lastChangeTyped_ = typed;
    emit notifier_.changed();
}

TallyState Tally::read() const
{
    return {gui::text(ui_.分组框3), gui::text(ui_.分组框4), gui::text(ui_.编辑框1), gui::text(ui_.编辑框2),
            gui::text(ui_.编辑框7), gui::text(ui_.编辑框5), gui::text(ui_.编辑框6)};
}

void Tally::apply(const TallyState& state)
{
    changing([&] {
        const TallyState now = read();
        const auto write = [](QWidget* control, const std::string& was, const std::string& wanted) {
            if (was != wanted)
                gui::setText(control, wanted);
        };
        write(ui_.分组框3, now.lollipopName, state.lollipopName);
        write(ui_.分组框4, now.duckName, state.duckName);
        write(ui_.编辑框1, now.lollipopTotal, state.lollipopTotal);
        write(ui_.编辑框2, now.duckTotal, state.duckTotal);
        write(ui_.编辑框7, now.gap, state.gap);
        write(ui_.编辑框5, now.lollipopMembers, state.lollipopMembers);
        write(ui_.编辑框6, now.duckMembers, state.duckMembers);
    });
}

void Tally::quickAdd(QWidget* total, double amount)
{
    if (addsAllowed && !addsAllowed())
        return;
    changing([&] { writeNumber(total, numberIn(total) + amount); });
}

void Tally::addTo(int team, double amount)
{
    quickAdd(team == 1 ? ui_.编辑框1 : ui_.编辑框2, amount);
}

void Tally::按钮8_clicked()
{
    if (addsAllowed && !addsAllowed())
        return;
    changing([&] {
        writeNumber(ui_.编辑框1, numberIn(ui_.编辑框8) + numberIn(ui_.编辑框1));
        gui::setText(ui_.编辑框8, "");
    });
}

void Tally::按钮15_clicked()
{
    if (addsAllowed && !addsAllowed())
        return;
    changing([&] {
        writeNumber(ui_.编辑框2, numberIn(ui_.编辑框9) + numberIn(ui_.编辑框2));
        gui::setText(ui_.编辑框9, "");
        // Signed, lollipop minus duck, until the next refresh shows its size.
        writeNumber(ui_.编辑框7, numberIn(ui_.编辑框1) - numberIn(ui_.编辑框2));
    });
}

void Tally::时钟2_tick()
{
    changing([&] { writeNumber(ui_.编辑框7, std::fabs(numberIn(ui_.编辑框1) - numberIn(ui_.编辑框2))); });
}

void Tally::按钮17_clicked()
{
    changing([&] {
        gui::setText(ui_.分组框3, gui::text(ui_.编辑框12));
        gui::setText(ui_.分组框4, gui::text(ui_.编辑框13));
    });
}

void Tally::按钮1_clicked()
{
    changing([&] {
        for (QWidget* box : std::initializer_list<QWidget*>{ui_.编辑框1, ui_.编辑框2, ui_.编辑框5, ui_.编辑框6})
            gui::setText(box, "");
        gui::setText(ui_.编辑框12, gui::bytes(membersCaption));
        gui::setText(ui_.编辑框13, gui::bytes(membersCaption));
        gui::setText(ui_.分组框3, gui::bytes(membersCaption));
        gui::setText(ui_.分组框4, gui::bytes(membersCaption));
        calculator_.clear();
        banner_.clear();
    });
}
