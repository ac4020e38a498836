#include "games/guessing.h"

#include "games/popups.h"
#include "gui/controls.h"
#include "gui/integerinput.h"
#include "gui/listview.h"
#include "ui_mainwindow.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include <optional>

namespace {

std::optional<guessing::Level> firstSelectedLevel(const Ui::MainWindow& ui)
{
    if (ui.单选框1->isChecked())
        return guessing::Level::junior;
    if (ui.单选框2->isChecked())
        return guessing::Level::middle;
    if (ui.单选框3->isChecked())
        return guessing::Level::high;
    if (ui.单选框4->isChecked())
        return guessing::Level::custom;
    return std::nullopt;
}

} // namespace

Guessing::Guessing(Ui::MainWindow& ui, const QWidget& mainWindow, text::Random& random, text::Clock clock,
                   guessing::LimitFile limitFile)
    : ui_(ui)
    , mainWindow_(mainWindow)
    , random_(random)
    , clock_(std::move(clock))
    , limitFile_(std::move(limitFile))
{
    for (QRadioButton* fixed : {ui_.单选框1, ui_.单选框2, ui_.单选框3})
        QObject::connect(fixed, &QRadioButton::clicked, [this] { fixedLevel_clicked(); });
    QObject::connect(ui_.单选框4, &QRadioButton::clicked, [this] { 单选框4_clicked(); });
    QObject::connect(ui_.按钮24, &QPushButton::clicked, [this] { 按钮24_clicked(); });
    QObject::connect(ui_.按钮27, &QPushButton::clicked, [this] { 按钮27_clicked(); });
    QObject::connect(ui_.按钮26, &QPushButton::clicked, [this] { 按钮26_clicked(); });
    QObject::connect(ui_.按钮25, &QPushButton::clicked, [this] { 按钮25_clicked(); });
    QObject::connect(ui_.按钮22, &QPushButton::clicked, [this] { 按钮22_clicked(); });
}

void Guessing::fixedLevel_clicked()
{
    ui_.编辑框4->setEnabled(false);
    ui_.编辑框3->setEnabled(false);
}

void Guessing::单选框4_clicked()
{
    ui_.编辑框4->setEnabled(true);
    ui_.编辑框3->setEnabled(true);
}

void Guessing::按钮24_clicked()
{
    random_.seed(clock_());
    const auto level = firstSelectedLevel(ui_);
    if (!level) {
        games::openNotice(games::Notice::NoLevel, mainWindow_);
        return;
    }
    game_.start(*level, gui::text(ui_.编辑框4), gui::text(ui_.编辑框3), limitFile_.read(), random_);
    ui_.选择夹3->show();
    gui::deleteAllRows(ui_.超级列表框1);
    gui::setText(ui_.标签12, game_.caption());
    gui::setText(ui_.编辑框16, "");
}

void Guessing::按钮27_clicked()
{
    const std::string typed = gui::text(ui_.编辑框16);
    const guessing::Answer answer = game_.guess(typed);
    if (judged)
        judged(typed, answer);
    if (answer.verdict == guessing::Verdict::correct) {
        endGame(true);
        return;
    }
    gui::insertRow(ui_.超级列表框1, answer.row);
    gui::setText(ui_.编辑框16, "");
    if (answer.limitReached)
        endGame(false);
}

void Guessing::按钮26_clicked()
{
    gui::deleteAllRows(ui_.超级列表框1);
    game_.replay();
}

void Guessing::按钮25_clicked()
{
    games::openGuessLimitWindow([this](QWidget& window, Ui::GuessLimitWindow& form) {
        gui::setText(form.编辑框1, limitFile_.read());
        gui::acceptIntegerTyping(form.编辑框1);
        QObject::connect(form.按钮1, &QPushButton::clicked, &window, [this, &window, &form] {
            const std::string typed = gui::text(form.编辑框1);
            if (guessing::refusesLimit(typed)) {
                gui::setText(&window, gui::encode(QStringLiteral("数值太大")));
                return;
            }
            // A failed save keeps the window open, so the host sees it failed.
            if (!limitFile_.save(typed)) {
                gui::setText(&window, gui::encode(QStringLiteral("保存失败")));
                return;
            }
            gui::setText(&window, gui::encode(QStringLiteral("保存成功")));
            window.close();
        });
    });
    // However the window closed, a new limit applies from the next start.
    games::openRestartConfirm(mainWindow_, [this] { backToLevels(); });
}

void Guessing::按钮22_clicked()
{
    games::openGuessRules();
}

void Guessing::endGame(bool won)
{
    games::openNotice(won ? games::Notice::CorrectGuess : games::Notice::FailedGuess, mainWindow_);
    games::openAnswerWindow(mainWindow_, [this](QLabel& 标签1) { gui::setText(&标签1, game_.reveal()); });
    backToLevels();
}

void Guessing::backToLevels()
{
    // Focus in a hidden panel would pass to the next control, a tally total
    // with its text selected for overtyping; the level panel's start takes it.
    const bool hadFocus = ui_.选择夹3->isAncestorOf(mainWindow_.focusWidget());
    ui_.选择夹2->show();
    ui_.选择夹3->hide();
    if (hadFocus)
        ui_.按钮24->setFocus();
}
