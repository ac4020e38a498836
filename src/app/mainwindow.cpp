#include "app/mainwindow.h"

#include "app/overlaycards.h"
#include "cat/opencatgame.h"
#include "games/guessinglimitfile.h"
#include "gui/controls.h"
#include "gui/firstshow.h"
#include "gui/fittext.h"
#include "gui/linescroll.h"
#include "gui/look.h"
#include "gui/namewrap.h"
#include "gui/picture.h"
#include "gui/program.h"
#include "gui/windows.h"
#include "skin/applyskin.h"
#include "main_pixels.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEvent>
#include <QFont>
#include <QHeaderView>
#include <QIcon>
#include <QPalette>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextDocument>

namespace {

void setBold(QWidget* control)
{
    QFont font = control->font();
    font.setBold(true);
    control->setFont(font);
}

void setColour(QWidget* control, QPalette::ColorRole role, const QColor& colour)
{
    QPalette palette = control->palette();
    palette.setColor(role, colour);
    control->setPalette(palette);
}

} // namespace

MainWindow::MainWindow(cat::Game& catGame, text::Random& random, text::Clock clock,
                       const std::string* skinEnginePath, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                          | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint)
    , catGame_(catGame)
    , random_(random)
    , clock_(std::move(clock))
    , skinEnginePath_(skinEnginePath)
    , panels_(setupForm(), [this] { buildPanels(); })
    , banner_(ui_, 时钟4_)
    , calculator_(*ui_.编辑框10, *ui_.编辑框14)
    , tallyView_(ui_, 时钟2_, tally_)
    , tray_(*this, ui_)
    , snapshot_(*this, ui_)
    , overlay_(*this, tally_, banner_, tray_.menu())
    , prizeDraw_(*this, *ui_.按钮19, banner_, random_, clock_)
    , undo_(*this, ui_, tally_, tray_.menu())
    , controlDispatch_(
          tally_,
          [this] {
              tallyView_.按钮1_clicked();
              按钮1_clicked();
          },
          undo_, banner_, pk_)
    , remoteControl_(*this, overlay_, controlDispatch_, tray_.menu())
    , quickAddShortcuts_(*this)
    , pk_(*this, ui_, tally_, banner_, tray_.menu())
    , guide_(*this, tray_.menu(), guidePlaces())
{
    时钟2_.setObjectName(QStringLiteral("时钟2"));
    时钟3_.setObjectName(QStringLiteral("时钟3"));
    时钟4_.setObjectName(QStringLiteral("时钟4"));
    时钟4_.setInterval(500);
    connect(ui_.按钮1, &QPushButton::clicked, this, [this] { 按钮1_clicked(); });
    prizeDraw_.drawn = [this](const prizes::Prize& prize) { overlay_.showCard(overlaycards::prize(prize)); };
    overlay_.setRoundSource([this]() -> PkMatch& { return pk_.match(); });
    created();
    gui::centreOnScreen(this);
}

Ui::MainWindow& MainWindow::setupForm()
{
    // The Windows dialog font (SimSun, 12 pixels) for every control that names
    // none: the texts are sized for it. Set before the controls exist, so
    // their texts are laid out once, in this font.
    setFont(gui::songFont(12));
    ui_.setupForm(this);
    setFixedSize(269, 418);
    setupLook();
    return ui_;
}

// Every panel opens from the settings panel, so they are built, with the
// games and sliders on them, when it first opens.
void MainWindow::buildPanels()
{
    if (ui_.panelsBuilt())
        return;
    ui_.setupPanels(this);
    setupPanelsLook();
    setupSettingsTabs();
    connect(ui_.按钮35, &QPushButton::clicked, this, [this] { 按钮35_clicked(); });
    panels_.connectPanelButtons();
    tray_.connectPortrait(*ui_.图形按钮1);
    panelGames_.reset(new PanelGames{
        SkinSliders(ui_, [path = skinEnginePath_](std::int32_t hue, std::int32_t saturation, std::int32_t brightness) {
            skin::applySkin(path ? *path : std::string(), hue, saturation, brightness);
        }),
        Dice(ui_, random_, clock_),
        Guessing(ui_, *this, random_, clock_,
                 guessing::LimitFile(gui::runDirectory(), gui::configDirectory(), gui::isSystemFolder(gui::runDirectory()))),
        Prank(*this, ui_, [this] { topUpSound_.play(); }),
    });
    panelGames_->dice.thrown = [this](const dice::Faces& faces) { overlay_.showCard(overlaycards::dice(faces)); };
    panelGames_->guessing.judged = [this](const std::string& typed, const guessing::Answer& answer) {
        overlay_.showCard(overlaycards::guess(typed, answer));
    };
    gui::setTip(ui_.单选框5, gui::bytes(u"初级装逼仅支持10-99之间充值"));
    gui::setTip(ui_.单选框6, gui::bytes(u"高级装逼仅支持100-999之间充值"));
    gui::setTip(ui_.单选框7, gui::bytes(u"终极装逼，慎用！"));
}

// A minimise is the "position changed" event the tray reacts to.
void MainWindow::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange)
        tray_.mainWindowStateChanged();
}

// An open cat game or a top-up notice in sight keeps the program running
// after the main window closes; the program then ends with the last of them.
void MainWindow::closeEvent(QCloseEvent* event)
{
    if (catWindow_ && catWindow_->isVisible())
        catWindow_->setAttribute(Qt::WA_QuitOnClose, true);
    if (panelGames_)
        panelGames_->prank.mainWindowClosing();
    QWidget::closeEvent(event);
}

void MainWindow::按钮35_clicked()
{
    openCatGame(catWindow_, catGame_, random_, clock_, *this);
}

void MainWindow::按钮1_clicked()
{
    calculator_.clear();
    banner_.clear();
}

void MainWindow::setupLook()
{
    // The program's heart when main() has set it, decoded once; a window built
    // on its own decodes its own.
    QIcon heart = QApplication::windowIcon();
    if (heart.isNull())
        heart = QIcon(gui::pixelPicture<pixels::heart>());
    setWindowIcon(heart);
    ui_.图片框1->setPixmap(gui::pixelPicture<pixels::loudspeaker>());

    ui_.标签1->setFont(gui::kaiFont(16, true));
    // A style sheet cuts these off from the window's font.
    for (QWidget* styled : {ui_.编辑框10, ui_.编辑框14})
        styled->setFont(gui::songFont(12));

    const QColor red(Qt::red);
    for (QLineEdit* total : {ui_.编辑框1, ui_.编辑框2, ui_.编辑框7}) {
        total->setFont(gui::songFont(24, true));
        setColour(total, QPalette::Text, red);
        gui::shrinkToFit(total);
    }
    // Three pixels between the members' lines: the face's own lines touch.
    QTextBlockFormat spaced;
    spaced.setLineHeight(3, QTextBlockFormat::LineDistanceHeight);
    for (QTextEdit* members : {ui_.编辑框5, ui_.编辑框6}) {
        members->setFont(gui::songFont(15, true));
        setColour(members, QPalette::Text, red);
        gui::wrapBetweenNames(members);
        gui::scrollByWholeLines(members);
        // Part of the control's look, not an edit the host could undo.
        members->setUndoRedoEnabled(false);
        QTextCursor(members->document()).setBlockFormat(spaced);
        members->setUndoRedoEnabled(true);
    }
    for (QWidget* team : {ui_.分组框1, ui_.分组框2, ui_.分组框7}) {
        setBold(team);
        setColour(team, QPalette::WindowText, red);
    }
    for (QWidget* row : {ui_.分组框8, ui_.分组框9})
        setColour(row, QPalette::WindowText, QColor(255, 128, 192));
}

void MainWindow::setupPanelsLook()
{
    ui_.图形按钮1->setIconSize(QSize(90, 90));
    gui::onFirstShow(ui_.联系作者页, [this] {
        ui_.图形按钮1->setIcon(QIcon(gui::pngPicture(QStringLiteral(":/pictures/portrait.png"))));
    });
    // A style sheet cuts it off from the window's font.
    ui_.编辑框18->setFont(gui::songFont(12));

    // Five lines in 60 pixels: the platform's default font is too tall for them.
    ui_.标签15->setFont(gui::songFont(11));

    // A font size no other control has: loaded when its page first shows.
    gui::onFirstShow(ui_.公会广告页, [this] { ui_.编辑框15->setFont(gui::songFont(19)); });
    // As in the member lists: a long line broken only at word boundaries lays
    // out in time growing with the square of its length.
    ui_.编辑框15->setWordWrapMode(QTextOption::WrapAnywhere);
    // An ad is a few lines. Every key typed into a line lays the whole line
    // out again: after a pasted megabyte each key took a second, so a longer
    // text is cut to the limit.
    QObject::connect(ui_.编辑框15, &QPlainTextEdit::textChanged, ui_.编辑框15, [edit = ui_.编辑框15] {
        constexpr int guildAdLimit = 10'000;
        if (edit->document()->characterCount() - 1 <= guildAdLimit)
            return;
        QTextCursor cut(edit->document());
        cut.setPosition(guildAdLimit);
        cut.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
        cut.removeSelectedText();
    });

    ui_.超级列表框1->header()->setStretchLastSection(false);
    ui_.超级列表框1->setColumnWidth(0, 75);
    ui_.超级列表框1->setColumnWidth(1, 150);
}

// The tab strip sits over a page stack that spans the whole control, so the
// pages' controls keep their places relative to the control's corner.
void MainWindow::setupSettingsTabs()
{
    for (const char16_t* caption : {u"皮肤设置", u"公会广告", u"联系作者", u"小游戏"})
        ui_.选择夹1标签->addTab(QString::fromUtf16(caption));
    ui_.选择夹1标签->setUsesScrollButtons(false);
    // Each tab as wide as its caption, as on Windows, not stretched over the strip.
    ui_.选择夹1标签->setExpanding(false);
    ui_.选择夹1标签->setCurrentIndex(0);
    ui_.选择夹1页->setCurrentIndex(0);
    connect(ui_.选择夹1标签, &QTabBar::currentChanged, ui_.选择夹1页, &QStackedWidget::setCurrentIndex);
}

void MainWindow::created()
{
    时钟2_.setInterval(1000);
    时钟3_.setInterval(1000);
    时钟2_.start();
    时钟3_.start();
    时钟4_.start();

    // On the first turn of the event loop, after the window shows: the tray
    // icon's window and its docking with the tray cost the first frame a
    // millisecond and are not part of it.
    QTimer::singleShot(0, this, [this] { tray_.install(); });

    if (gui::setTip(ui_.按钮16, gui::bytes(u"输入内容点击此按钮内容即可在顶部小喇叭位置滚动出来")) == 1) {
        gui::setTip(ui_.按钮17, gui::bytes(u"输入双方队伍名字后点击此按钮即可将队伍名转换为您设置的名字"));
        gui::setTip(ui_.按钮20, gui::bytes(Panels::openSettingsTip));
    }
}
