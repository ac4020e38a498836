/*
 * An always-on-top window that shows and drives a PkMatch. setupControls builds the clock, the
 * length box, the buttons, the message and the check boxes, and wires them to the match. showMatch
 * redraws all of them from match_.view() on each changed() signal. Show and hide events register
 * the window as a watcher, so the match ticks once a second only while the window is visible. A
 * typed length is parsed and applied when editing ends, and again just before a start.
 */
#include "pk/pkwindow.h"

#include "gui/look.h"
#include "pk/pkmatch.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace {

// The lengths offered in the box, in minutes, each shown as clock text.
constexpr int pickedMinutes[] = {3, 5, 10};

QString lengthText(int seconds)
{
    return QString::fromStdString(pk::clockText(seconds));
}

// Full-width figures and colon, as a Chinese input method types them, read as ASCII.
std::string typedLength(const QString& typed)
{
    // NFKC folds full-width digits and colon to ASCII: "５：００" becomes "5:00", which parseLength
    // can read.
    return typed.normalized(QString::NormalizationForm_KC).toStdString();
}

} // namespace

PkWindow::PkWindow(PkMatch& match, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                          | Qt::WindowCloseButtonHint)
    , match_(match)
{
    setObjectName(QStringLiteral("pkWindow"));
    setWindowTitle(QStringLiteral("PK"));
    setupControls();
    connect(&match_, &PkMatch::changed, this, [this] { showMatch(); });
    showMatch();
}

void PkWindow::showEvent(QShowEvent* event)
{
    match_.setWatched(this, true);
    QWidget::showEvent(event);
}

void PkWindow::hideEvent(QHideEvent* event)
{
    match_.setWatched(this, false);
    QWidget::hideEvent(event);
}

void PkWindow::setupControls()
{
    clock_ = new QLabel(this);
    clock_->setObjectName(QStringLiteral("pkClock"));
    clock_->setAlignment(Qt::AlignCenter);
    // An outline face: the UI font's 12-pixel bitmap face does not scale.
    clock_->setFont(gui::songFont(56, true));
    // Room for "99:59" whatever is shown, so the window never jumps.
    clock_->setMinimumWidth(clock_->fontMetrics().horizontalAdvance(QStringLiteral("99:59")) + 16);

    length_ = new QComboBox(this);
    length_->setObjectName(QStringLiteral("pkLength"));
    length_->setEditable(true);
    // A typed length is never added to the list, so only the three offered lengths stay in it.
    length_->setInsertPolicy(QComboBox::NoInsert);
    for (const int minutes : pickedMinutes)
        length_->addItem(lengthText(minutes * 60));
    length_->lineEdit()->setMaxLength(8);
    length_->setToolTip(QStringLiteral("时长：0:10 到 99:59，如 5:00；只填数字按分钟算"));
    auto* lengthRow = new QHBoxLayout;
    lengthRow->addWidget(new QLabel(QStringLiteral("时长"), this));
    lengthRow->addWidget(length_, 1);

    startPause_ = new QPushButton(this);
    startPause_->setObjectName(QStringLiteral("pkStartPause"));
    end_ = new QPushButton(QStringLiteral("结束本轮"), this);
    end_->setObjectName(QStringLiteral("pkEnd"));
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(startPause_);
    buttons->addWidget(end_);

    message_ = new QLabel(this);
    message_->setObjectName(QStringLiteral("pkMessage"));
    message_->setWordWrap(true);
    message_->setAlignment(Qt::AlignCenter);
    message_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    message_->setFont(gui::songFont(14, true));
    // "本轮PK结束：棒棒糖队 胜！1314 比 521" on one line; the window takes its width from here.
    message_->setMinimumWidth(QFontMetrics(message_->font()).horizontalAdvance(QStringLiteral("本轮PK结束：棒棒糖队 胜！13140 比 5210")));

    sound_ = new QCheckBox(QStringLiteral("最后10秒提示音"), this);
    sound_->setObjectName(QStringLiteral("pkSound"));
    lock_ = new QCheckBox(QStringLiteral("结束后锁定加分"), this);
    lock_->setObjectName(QStringLiteral("pkLock"));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(clock_);
    layout->addLayout(lengthRow);
    layout->addLayout(buttons);
    layout->addWidget(message_);
    layout->addWidget(sound_);
    layout->addWidget(lock_);
    // The window takes its layout's size and cannot be resized, so the minimum widths set above
    // decide its width.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(startPause_, &QPushButton::clicked, this, [this] { startOrPauseClicked(); });
    // With match_ as the context, this connection is dropped if the match is destroyed.
    connect(end_, &QPushButton::clicked, &match_, [this] { match_.end(); });
    connect(length_->lineEdit(), &QLineEdit::editingFinished, this, [this] { lengthChosen(); });
    connect(length_, &QComboBox::activated, this, [this] { lengthChosen(); });
    connect(lock_, &QCheckBox::toggled, &match_, [this](bool on) { match_.setLockAfterEnd(on); });
}

// A length the host typed takes effect when the typing ends, or at the start
// at the latest; a bad one is named and the length in force shown again.
void PkWindow::lengthChosen()
{
    // While a round is under way the length is left alone; showMatch keeps the box showing the
    // length in force.
    if (match_.phase() == pk::Phase::Running || match_.phase() == pk::Phase::Paused)
        return;
    const auto seconds = pk::parseLength(typedLength(length_->currentText()));
    if (!seconds) {
        message_->setText(QStringLiteral("时长要在 0:10 到 99:59 之间，如 5:00"));
        length_->setEditText(lengthText(match_.view().lengthSeconds));
        return;
    }
    message_->clear();
    // When setLength refuses, no changed() follows, so showMatch is called here to put the length
    // in force back into the box.
    if (!match_.setLength(*seconds))
        showMatch();
}

void PkWindow::startOrPauseClicked()
{
    const pk::Phase phase = match_.phase();
    if (phase == pk::Phase::Ready || phase == pk::Phase::Ended) {
        // The box's text is applied before a start, so a typed length counts even if editing never
        // finished. An unreadable one goes through lengthChosen to show the message, and the round
        // does not start.
        const auto seconds = pk::parseLength(typedLength(length_->currentText()));
        if (!seconds) {
            lengthChosen();
            return;
        }
        match_.setLength(*seconds);
    }
    match_.startOrPause();
}

void PkWindow::showMatch()
{
    const PkMatch::View view = match_.view();
    const bool underWay = view.phase == pk::Phase::Running || view.phase == pk::Phase::Paused;
    clock_->setText(lengthText(view.remainingSeconds));
    QPalette palette = clock_->palette();
    // The clock turns red in the final stretch; otherwise it uses the palette's Text colour, so it
    // follows the theme.
    palette.setColor(QPalette::WindowText, view.finalStretch ? QColor(Qt::red) : palette.color(QPalette::Text));
    clock_->setPalette(palette);

    startPause_->setText(view.phase == pk::Phase::Running  ? QStringLiteral("暂停")
                         : view.phase == pk::Phase::Paused ? QStringLiteral("继续")
                                                           : QStringLiteral("开始"));
    end_->setEnabled(underWay);
    length_->setEnabled(!underWay);
    // While the host is typing and no round runs, the text stays as typed, so a changed() from the
    // match cannot overwrite it.
    if (!length_->lineEdit()->hasFocus() || underWay)
        length_->setEditText(lengthText(view.lengthSeconds));
    // In Ready the message is left untouched, so a length error stays visible until the next step.
    if (view.phase == pk::Phase::Ended)
        message_->setText(view.result);
    else if (underWay)
        message_->setText(view.phase == pk::Phase::Paused ? QStringLiteral("已暂停") : QString());
    // Keeps the box in step with the match. The toggled signal this causes calls setLockAfterEnd
    // with the value the match already has, which changes nothing.
    if (lock_->isChecked() != match_.lockAfterEnd())
        lock_->setChecked(match_.lockAfterEnd());
}

void PkWindow::showBeside(const QWidget& beside)
{
    // The window is placed only when it is first shown; an open window stays where the host put it
    // and is just raised.
    if (!isVisible()) {
        adjustSize();
        const QRect main = beside.frameGeometry();
        const QScreen* screen = beside.screen() ? beside.screen() : QGuiApplication::primaryScreen();
        // With no screen at all, a 4096-pixel square from the main window's corner bounds the
        // placement.
        const QRect room = screen ? screen->availableGeometry() : QRect(main.topLeft(), QSize(4096, 4096));
        const int width = frameGeometry().width();
        int x = main.right() + 8;
        // Example: the main window's right edge is at 1800, this window is 300 wide and the
        // screen's right edge is at 1919. 1808 + 300 passes the edge, so x becomes main.left() −
        // 308. The clamp keeps the window on screen, and the inner max keeps the bounds in order
        // when the window is wider than the screen.
        if (x + width > room.right())
            x = main.left() - 8 - width;
        x = std::clamp(x, room.left(), std::max(room.left(), room.right() - width));
        const int y = std::clamp(main.top(), room.top(), std::max(room.top(), room.bottom() - frameGeometry().height()));
        move(x, y);
    }
    QWidget::show();
    raise();
    activateWindow();
}
