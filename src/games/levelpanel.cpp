/*
 * Builds the level panel from its form and wires every control. The three fixed-level radio
 * buttons disable both range edits, and 单选框4 enables them. 按钮22 opens the rules popup, while 按钮24
 * and 按钮23 only forward to the started and exited callbacks. The queries read the checked level
 * and the range text as typed.
 */
#include "games/levelpanel.h"

#include "games/popups.h"
#include "gui/controls.h"
#include "ui_levelpanel.h"

LevelPanel::LevelPanel(QWidget* parent)
    : QFrame(parent)
    , ui_(std::make_unique<Ui::LevelPanel>())
{
    ui_->setupUi(this);
    // The fixed levels share one handler because each needs the same thing: the custom range
    // locked.
    for (QRadioButton* fixed : {ui_->单选框1, ui_->单选框2, ui_->单选框3})
        QObject::connect(fixed, &QRadioButton::clicked, this, [this] { fixedLevel_clicked(); });
    QObject::connect(ui_->单选框4, &QRadioButton::clicked, this, [this] { 单选框4_clicked(); });
    QObject::connect(ui_->按钮22, &QPushButton::clicked, this, [this] { 按钮22_clicked(); });
    QObject::connect(ui_->按钮24, &QPushButton::clicked, this, [this] {
        // An unset callback leaves the button doing nothing instead of calling an empty function.
        if (started)
            started();
    });
    QObject::connect(ui_->按钮23, &QPushButton::clicked, this, [this] {
        if (exited)
            exited();
    });
}

LevelPanel::~LevelPanel() = default;

std::optional<guessing::Level> LevelPanel::selectedLevel() const
{
    // Checked in order, so the first checked button wins.
    if (ui_->单选框1->isChecked())
        return guessing::Level::junior;
    if (ui_->单选框2->isChecked())
        return guessing::Level::middle;
    if (ui_->单选框3->isChecked())
        return guessing::Level::high;
    if (ui_->单选框4->isChecked())
        return guessing::Level::custom;
    // Reached only while no level is checked.
    return std::nullopt;
}

std::string LevelPanel::lowest() const
{
    // Raw bytes as typed, not checked as numbers; that is left to the caller.
    return gui::text(ui_->编辑框4);
}

std::string LevelPanel::highest() const
{
    return gui::text(ui_->编辑框3);
}

void LevelPanel::focusStart()
{
    ui_->按钮24->setFocus();
}

void LevelPanel::fixedLevel_clicked()
{
    ui_->编辑框4->setEnabled(false);
    ui_->编辑框3->setEnabled(false);
}

void LevelPanel::单选框4_clicked()
{
    ui_->编辑框4->setEnabled(true);
    ui_->编辑框3->setEnabled(true);
}

void LevelPanel::按钮22_clicked()
{
    games::openGuessRules();
}
