#include "gui/linescroll.h"

#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextLayout>

#include <cmath>
#include <optional>

namespace gui {

namespace {

// The scroll position that shows a line at the top where the first line
// stands at the start: the line's top less the document's margin.
int positionOf(const QTextLayout& layout, int line, qreal margin)
{
    return int(std::floor(layout.position().y() + layout.lineAt(line).y() - margin));
}

// The first line position at or after value, none past the last line.
// Linear in the blocks, logarithmic in a block's lines: one long name is
// one block of thousands of lines.
std::optional<int> atOrAfter(const QTextDocument& document, int value)
{
    const qreal margin = document.documentMargin();
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const QTextLayout& layout = *block.layout();
        const int lines = layout.lineCount();
        if (lines == 0 || positionOf(layout, lines - 1, margin) < value)
            continue;
        int low = 0, high = lines - 1;
        while (low < high) {
            const int middle = (low + high) / 2;
            if (positionOf(layout, middle, margin) >= value)
                high = middle;
            else
                low = middle + 1;
        }
        return positionOf(layout, low, margin);
    }
    return std::nullopt;
}

// The last line position at or before value, none before the first line.
std::optional<int> atOrBefore(const QTextDocument& document, int value)
{
    const qreal margin = document.documentMargin();
    std::optional<int> found;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const QTextLayout& layout = *block.layout();
        const int lines = layout.lineCount();
        if (lines == 0)
            continue;
        if (positionOf(layout, 0, margin) > value)
            break;
        int low = 0, high = lines - 1;
        while (low < high) {
            const int middle = (low + high + 1) / 2;
            if (positionOf(layout, middle, margin) <= value)
                low = middle;
            else
                high = middle - 1;
        }
        found = positionOf(layout, low, margin);
    }
    return found;
}

class LineScroll : public QObject {
public:
    explicit LineScroll(QTextEdit* box)
        : QObject(box)
        , box_(*box)
        , bar_(*box->verticalScrollBar())
        , shown_(bar_.value())
    {
        connect(&bar_, &QScrollBar::rangeChanged, this, [this](int, int maximum) { endOnALine(maximum); });
        connect(&bar_, &QScrollBar::actionTriggered, this, [this](int action) { moveByLines(action); });
        connect(&bar_, &QScrollBar::valueChanged, this, [this](int value) { settle(value); });
    }

private:
    // The box scrolls until the last line is whole and no further; the
    // range ends on the line that then shows at the top.
    void endOnALine(int maximum)
    {
        if (maximum <= 0)
            return;
        const std::optional<int> end = atOrAfter(document(), maximum);
        if (end && *end > maximum)
            bar_.setMaximum(*end);
    }

    // What the scroll bar, the wheel and the page keys do, in whole lines.
    void moveByLines(int action)
    {
        const int from = bar_.value();
        const int to = bar_.sliderPosition();
        std::optional<int> line;
        switch (action) {
        case QAbstractSlider::SliderSingleStepAdd:
            line = atOrAfter(document(), from + 1);
            break;
        case QAbstractSlider::SliderSingleStepSub:
            line = atOrBefore(document(), from - 1);
            break;
        case QAbstractSlider::SliderPageStepAdd:
            // The line cut at the bottom comes to the top.
            line = atOrBefore(document(), to);
            if (!line || *line <= from)
                line = atOrAfter(document(), from + 1);
            break;
        case QAbstractSlider::SliderPageStepSub:
            line = atOrAfter(document(), to);
            if (!line || *line >= from)
                line = atOrBefore(document(), from - 1);
            break;
        case QAbstractSlider::SliderMove: {
            const std::optional<int> before = atOrBefore(document(), to);
            const std::optional<int> after = atOrAfter(document(), to);
            line = !after || (before && to - *before <= *after - to) ? before : after;
            // A wheel's small turn still moves a line.
            if (!bar_.isSliderDown() && line == from && to != from)
                line = to > from ? atOrAfter(document(), from + 1) : atOrBefore(document(), from - 1);
            break;
        }
        default:
            return;
        }
        if (line)
            bar_.setSliderPosition(*line);
    }

    // The box's own scrolling (to the cursor, to a selection's end): on to
    // the line beyond in the direction it went, so what it asked for shows.
    void settle(int value)
    {
        const int from = shown_;
        shown_ = value;
        const std::optional<int> line = value > from ? atOrAfter(document(), value) : atOrBefore(document(), value);
        if (line && *line != value)
            bar_.setValue(*line);
    }

    const QTextDocument& document() const { return *box_.document(); }

    const QTextEdit& box_;
    QScrollBar& bar_;
    int shown_;
};

} // namespace

void scrollByWholeLines(QTextEdit* box)
{
    new LineScroll(box);
}

} // namespace gui
