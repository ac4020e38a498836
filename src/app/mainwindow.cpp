#include "app/mainwindow.h"

#include "app/overlaycards.h"
#include "cat/opencatgame.h"
#include "games/prankpanel.h"
#include "gui/controls.h"
#include "gui/firstshow.h"
#include "gui/fittext.h"
#include "gui/linescroll.h"
#include "gui/look.h"
#include "gui/namewrap.h"
#include "gui/picture.h"
#include "gui/program.h"
#include "gui/windows.h"
#include "main_pixels.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEvent>
#include <QFont>
#include <QIcon>
#include <QPalette>
#include <QPixmap>
#include <QTextBlockFormat>
#include <QTextCursor>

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
    , panels_(*setupForm().按钮20, [this] { buildPanels(); })
    , banner_(*ui_.标签1, *ui_.编辑框11, *ui_.按钮16, 时钟4_)
    , calculator_(*ui_.编辑框10, *ui_.编辑框14)
    , tallyView_(ui_, 时钟2_, tally_)
    , tray_(*this)
    , snapshot_(*this, *ui_.按钮18)
    , overlay_(*this, tally_, banner_, tray_.menu())
    , prizeDraw_(*this, *ui_.按钮19, banner_, random_, clock_)
    , undo_(*this, {ui_.编辑框1, ui_.编辑框2, ui_.编辑框5, ui_.编辑框6}, tally_, tray_.menu())
    , controlDispatch_(
          tally_,
          [this] {
              tallyView_.按钮1_clicked();
              按钮1_clicked();
          },
          undo_, banner_, pk_)
    , remoteControl_(*this, overlay_, controlDispatch_, tray_.menu())
    , quickAddShortcuts_(*this)
    , pk_(*this, tally_, banner_, tray_.menu())
    , guide_(*this, tray_.menu(), guidePlaces())
{
    时钟2_.setObjectName(QStringLiteral("时钟2"));
    时钟3_.setObjectName(QStringLiteral("时钟3"));
    时钟4_.setObjectName(QStringLiteral("时钟4"));
    时钟4_.setInterval(500);
    // 时钟3 has no handler: its ticks do nothing, and each would wake the
    // whole program once a second. It rests after its first.
    connect(&时钟3_, &QTimer::timeout, &时钟3_, &QTimer::stop);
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
    ui_.setupUi(this);
    setFixedSize(269, 418);
    setupLook();
    return ui_;
}

MainWindow::~MainWindow()
{
    panels_.destroy();
}

// Every panel opens from the settings panel, so they are built, with the
// games and sliders on them, when it first opens.
void MainWindow::buildPanels(std::span<const PanelRow> rows)
{
    if (panels_.built())
        return;
    panels_.build(PanelNeeds{*this, random_, clock_, skinEnginePath_, overlay_, tray_, [this] { topUpSound_.play(); },
                             [this] { panels_.按钮20_clicked(); }, {}},
                  rows);
    if (auto* 按钮35 = findChild<QPushButton*>(QStringLiteral("按钮35")))
        connect(按钮35, &QPushButton::clicked, this, [this] { 按钮35_clicked(); });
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
    if (PrankPanel* prank = panels_.find<PrankPanel>())
        prank->mainWindowClosing();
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
    // The calculator's fields: white on pink, with the frame and its shades
    // taken from the pink.
    const QColor pink(255, 128, 192);
    for (QWidget* field : {ui_.编辑框10, ui_.编辑框14}) {
        QPalette palette = field->palette();
        for (QPalette::ColorRole role : {QPalette::Base, QPalette::Window})
            palette.setColor(role, pink);
        palette.setColor(QPalette::Light, pink.lighter(115));
        palette.setColor(QPalette::Midlight, pink.lighter(107));
        palette.setColor(QPalette::Dark, pink.darker(150));
        palette.setColor(QPalette::Shadow, pink.darker(300));
        for (QPalette::ColorRole role : {QPalette::Text, QPalette::WindowText})
            palette.setColor(role, Qt::white);
        field->setPalette(palette);
    }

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

void MainWindow::created()
{
    时钟2_.setInterval(1000);
    时钟3_.setInterval(1000);
    时钟2_.start();
    时钟3_.start();
    时钟4_.start();

    // Once the window's first frame is on the screen: the tray icon's window
    // and its docking with the tray are not part of it.
    gui::afterFirstPaint(this, [this] { tray_.install(); });

    if (gui::setTip(ui_.按钮16, gui::bytes(u"输入内容点击此按钮内容即可在顶部小喇叭位置滚动出来")) == 1) {
        gui::setTip(ui_.按钮17, gui::bytes(u"输入双方队伍名字后点击此按钮即可将队伍名转换为您设置的名字"));
        gui::setTip(ui_.按钮20, gui::bytes(Panels::openSettingsTip));
    }
}
