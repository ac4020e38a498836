#include "tally/banner.h"

#include "core/text.h"
#include "gui/controls.h"

#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPaintEvent>
#include <QPainter>
#include <QPushButton>
#include <QTimer>

#include <algorithm>
#include <functional>

namespace {

// Where the visible strip of the banner ends, in the coordinates of its group box.
constexpr int stripRightEnd = 261;

constexpr int tickPeriodMs = 300;

// Where the label's text starts: its contents less its margin.
QRect textArea(const QLabel* label)
{
    const int m = label->margin();
    return label->contentsRect().adjusted(m, m, -m, -m);
}

// The start of `text` that reaches past `width` pixels, and one piece more,
// as a character's shape can depend on the next: all of the text that can
// show in a label of that width. Measured in pieces, so that the cost is that
// of the strip, whatever the length of the message behind it.
QString reachingPart(const QString& text, const QFontMetricsF& metrics, qreal width)
{
    constexpr qsizetype piece = 64;
    const auto pieceEnd = [&](qsizetype from) {
        qsizetype end = std::min(text.size(), from + piece);
        if (end < text.size() && text.at(end).isLowSurrogate())
            ++end;
        return end;
    };
    qsizetype end = 0;
    for (qreal advance = 0; end < text.size() && advance <= width;) {
        const qsizetype next = pieceEnd(end);
        advance += metrics.horizontalAdvance(text.sliced(end, next - end));
        end = next;
    }
    return text.first(pieceEnd(end));
}

// Paints the banner label (red text over a white copy one pixel right and
// down, only where the label is exposed, which is the visible strip) and
// reports its font changes. A child of the label.
class BannerLook : public QObject {
public:
    BannerLook(QLabel* label, std::function<void()> fontChanged)
        : QObject(label), fontChanged_(std::move(fontChanged))
    {
        label->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::FontChange)
            fontChanged_();
        if (event->type() != QEvent::Paint)
            return false;
        auto* label = static_cast<QLabel*>(watched);
        // Nothing to draw; laying out even an empty text would load the font.
        if (label->text().isEmpty())
            return true;
        const QRegion exposed = static_cast<QPaintEvent*>(event)->region();
        QPainter painter(label);
        painter.setClipRegion(exposed);
        painter.setFont(label->font());
        const QRect area = textArea(label);
        // Left-aligned, so what lies right of the exposed part never shows.
        const QString shown = reachingPart(label->text(), QFontMetricsF(label->font()),
                                           exposed.boundingRect().right() + 1 - area.left());
        const int flags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine;
        painter.setPen(Qt::white);
        painter.drawText(area.translated(1, 1), flags, shown);
        painter.setPen(QColor(255, 0, 0));
        painter.drawText(area, flags, shown);
        return true;
    }

private:
    std::function<void()> fontChanged_;
};

} // namespace

Banner::Banner(QLabel& 标签1, QLineEdit& 编辑框11, QPushButton& 按钮16, QTimer& 时钟4)
    : 标签1_(标签1), 编辑框11_(编辑框11), beat_(时钟4, tickPeriodMs)
{
    QLabel* label = &标签1_;
    // A host's message is shown as typed, never read as markup.
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(false);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // The window sets the banner font after the controls are wired, and a
    // skin may change it later: the place follows the font.
    new BannerLook(label, [this] {
        placed_ = false;
        if (!标签1_.text().isEmpty())
            placeLabel();
    });

    QObject::connect(&按钮16, &QPushButton::clicked, &按钮16, [this] { 按钮16_clicked(); });
    QObject::connect(&时钟4, &QTimer::timeout, label, [this] { 时钟4_tick(); });
}

void Banner::placeLabel()
{
    QLabel* label = &标签1_;
    const int leadInWidth = QFontMetrics(label->font()).horizontalAdvance(QString(leadIn, QLatin1Char(' ')));
    const int textOffset = textArea(label).left();
    const int left = stripRightEnd - leadInWidth - textOffset;
    label->setGeometry(left, label->y(), stripRightEnd - left, label->height());
    placed_ = true;
}

void Banner::announce(std::string message)
{
    if (!placed_)
        placeLabel();
    message_ = std::move(message);
    gui::setText(&标签1_, text::blanks(leadIn) + message_);
    beat_.resume();
    emit notifier_.changed();
}

void Banner::push(std::string message)
{
    announce(std::move(message));
    gui::setText(&编辑框11_, "");
}

void Banner::clear()
{
    gui::setText(&标签1_, "");
    message_.clear();
    emit notifier_.changed();
}

void Banner::按钮16_clicked()
{
    push(gui::text(&编辑框11_));
}

void Banner::时钟4_tick()
{
    beat_.ticked();
    text_ = gui::text(&标签1_);
    // The caption's last n - 2 bytes.
    gui::cutFront(&标签1_, 2);
    // An empty caption stays empty at every later tick: the timer rests
    // until the next message.
    if (text_.size() <= 2)
        beat_.rest();
}
