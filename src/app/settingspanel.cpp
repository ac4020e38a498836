#include "app/settingspanel.h"

#include "gui/firstshow.h"
#include "gui/look.h"
#include "gui/picture.h"
#include "ui_settingspanel.h"

#include <QIcon>
#include <QTextCursor>
#include <QTextDocument>

SettingsPanel::SettingsPanel(QWidget* parent)
    : QWidget(parent)
    , ui_(std::make_unique<Ui::SettingsPanel>())
{
    ui_->setupUi(this);
    ui_->图形按钮1->setIconSize(QSize(90, 90));
    gui::onFirstShow(ui_->联系作者页, [this] {
        ui_->图形按钮1->setIcon(QIcon(gui::pngPicture(QStringLiteral(":/pictures/portrait.png"))));
    });
    setupGuildAd();
    setupTabs();
}

SettingsPanel::~SettingsPanel() = default;

SkinPage& SettingsPanel::skinPage()
{
    return *ui_->皮肤设置页;
}

GamesPage& SettingsPanel::gamesPage()
{
    return *ui_->小游戏页;
}

QAbstractButton& SettingsPanel::portrait()
{
    return *ui_->图形按钮1;
}

void SettingsPanel::setupGuildAd()
{
    // A font size no other control has: loaded when its page first shows.
    gui::onFirstShow(ui_->公会广告页, [this] { ui_->编辑框15->setFont(gui::songFont(19)); });
    // As in the member lists: a long line broken only at word boundaries lays
    // out in time growing with the square of its length.
    ui_->编辑框15->setWordWrapMode(QTextOption::WrapAnywhere);
    // An ad is a few lines. Every key typed into a line lays the whole line
    // out again: after a pasted megabyte each key took a second, so a longer
    // text is cut to the limit.
    QObject::connect(ui_->编辑框15, &QPlainTextEdit::textChanged, ui_->编辑框15, [edit = ui_->编辑框15] {
        constexpr int guildAdLimit = 10'000;
        if (edit->document()->characterCount() - 1 <= guildAdLimit)
            return;
        QTextCursor cut(edit->document());
        cut.setPosition(guildAdLimit);
        cut.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
        cut.removeSelectedText();
    });
}

// The tab strip sits over a page stack that spans the whole control, so the
// pages' controls keep their places relative to the control's corner.
void SettingsPanel::setupTabs()
{
    for (const char16_t* caption : {u"皮肤设置", u"公会广告", u"联系作者", u"小游戏"})
        ui_->选择夹1标签->addTab(QString::fromUtf16(caption));
    ui_->选择夹1标签->setUsesScrollButtons(false);
    // Each tab as wide as its caption, as on Windows, not stretched over the strip.
    ui_->选择夹1标签->setExpanding(false);
    ui_->选择夹1标签->setCurrentIndex(0);
    ui_->选择夹1页->setCurrentIndex(0);
    connect(ui_->选择夹1标签, &QTabBar::currentChanged, ui_->选择夹1页, &QStackedWidget::setCurrentIndex);
}
