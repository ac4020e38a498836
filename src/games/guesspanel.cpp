#include "games/guesspanel.h"

#include "games/levelpanel.h"
#include "games/popups.h"
#include "gui/controls.h"
#include "gui/integerinput.h"
#include "gui/listview.h"
#include "ui_guesspanel.h"

#include <QHeaderView>
#include <QLabel>
#include <QPushButton>

GuessPanel::GuessPanel(QWidget& parent, LevelPanel& levels, text::Random& random, text::Clock clock,
                       guessing::LimitFile limitFile)
    : QFrame(&parent)
    , ui_(std::make_unique<Ui::GuessPanel>())
    , mainWindow_(parent)
    , levels_(levels)
    , random_(random)
    , clock_(std::move(clock))
    , limitFile_(std::move(limitFile))
{
    ui_->setupUi(this);
    ui_->超级列表框1->header()->setStretchLastSection(false);
    ui_->超级列表框1->setColumnWidth(0, 75);
    ui_->超级列表框1->setColumnWidth(1, 150);
    levels_.started = [this] { 按钮24_clicked(); };
    QObject::connect(ui_->按钮27, &QPushButton::clicked, this, [this] { 按钮27_clicked(); });
    QObject::connect(ui_->按钮26, &QPushButton::clicked, this, [this] { 按钮26_clicked(); });
    QObject::connect(ui_->按钮25, &QPushButton::clicked, this, [this] { 按钮25_clicked(); });
}

GuessPanel::~GuessPanel() = default;

void GuessPanel::按钮24_clicked()
{
    random_.seed(clock_());
    const auto level = levels_.selectedLevel();
    if (!level) {
        games::openNotice(games::Notice::NoLevel, mainWindow_);
        return;
    }
    game_.start(*level, levels_.lowest(), levels_.highest(), limitFile_.read(), random_);
    show();
    gui::deleteAllRows(ui_->超级列表框1);
    gui::setText(ui_->标签12, game_.caption());
    gui::setText(ui_->编辑框16, "");
}

void GuessPanel::按钮27_clicked()
{
    const std::string typed = gui::text(ui_->编辑框16);
    const guessing::Answer answer = game_.guess(typed);
    if (judged)
        judged(typed, answer);
    if (answer.verdict == guessing::Verdict::correct) {
        endGame(true);
        return;
    }
    gui::insertRow(ui_->超级列表框1, answer.row);
    gui::setText(ui_->编辑框16, "");
    if (answer.limitReached)
        endGame(false);
}

void GuessPanel::按钮26_clicked()
{
    gui::deleteAllRows(ui_->超级列表框1);
    game_.replay();
}

void GuessPanel::按钮25_clicked()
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

void GuessPanel::endGame(bool won)
{
    games::openNotice(won ? games::Notice::CorrectGuess : games::Notice::FailedGuess, mainWindow_);
    games::openAnswerWindow(mainWindow_, [this](QLabel& 标签1) { gui::setText(&标签1, game_.reveal()); });
    backToLevels();
}

void GuessPanel::backToLevels()
{
    // Focus in a hidden panel would pass to the next control, a tally total
    // with its text selected for overtyping; the level panel's start takes it.
    const bool hadFocus = isAncestorOf(mainWindow_.focusWidget());
    levels_.show();
    hide();
    if (hadFocus)
        levels_.focusStart();
}
