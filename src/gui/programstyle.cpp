#include "gui/programstyle.h"

#include "gui/boldtext.h"

#include <QPainter>
#include <QStyleOptionGroupBox>
#include <QStyleOptionSlider>

#include <algorithm>

namespace gui {

namespace {

// The caption starts this far in from the frame's left end, and the frame
// line stops this far before and after it.
constexpr int captionInset = 6;
constexpr int captionGap = 2;
// The widest spacing of a slider's marks that still reads as a scale; a
// slider with more units than that shows every n-th unit's mark.
constexpr int markSpacing = 16;

// Windows draws the top line through the middle of the caption's characters.
int frameTop(const QFontMetrics& metrics)
{
    return metrics.ascent() / 2;
}

// Bold in a bitmap face grows its strokes a pixel to the right.
int captionWidth(const QStyleOptionGroupBox& box, const QFont& font)
{
    if (box.text.isEmpty())
        return 0;
    return box.fontMetrics.horizontalAdvance(box.text) + (needsDrawnBold(font) ? 1 : 0);
}

// The mark interval that keeps marks at least markSpacing pixels apart: the
// smallest multiple of the set interval that divides the range evenly.
int markInterval(int interval, int range, int length)
{
    for (int marks = interval; marks < range; marks += interval)
        if (range % marks == 0 && length * marks >= markSpacing * range)
            return marks;
    return std::max(interval, range);
}

} // namespace

ProgramStyle::ProgramStyle()
    : QProxyStyle()
{
}

void ProgramStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                      QPainter* painter, const QWidget* widget) const
{
    if (control == CC_GroupBox) {
        const auto* box = qstyleoption_cast<const QStyleOptionGroupBox*>(option);
        if (box && !(box->subControls & SC_GroupBoxCheckBox)) {
            const QRect frame = subControlRect(control, option, SC_GroupBoxFrame, widget);
            const QRect caption = subControlRect(control, option, SC_GroupBoxLabel, widget);
            painter->save();
            painter->setRenderHint(QPainter::Antialiasing, false);
            painter->setPen(box->palette.color(QPalette::Mid));
            const int top = frame.top();
            painter->drawLine(frame.left(), top, frame.left(), frame.bottom());
            painter->drawLine(frame.left(), frame.bottom(), frame.right(), frame.bottom());
            painter->drawLine(frame.right(), top, frame.right(), frame.bottom());
            if (caption.isEmpty()) {
                painter->drawLine(frame.left(), top, frame.right(), top);
            } else {
                painter->drawLine(frame.left(), top, caption.left() - captionGap, top);
                painter->drawLine(caption.right() + captionGap, top, frame.right(), top);
                const int flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextShowMnemonic | Qt::TextSingleLine;
                const bool enabled = box->state & State_Enabled;
                proxy()->drawItemText(painter, caption, flags, box->palette, enabled, box->text, QPalette::WindowText);
            }
            painter->restore();
            return;
        }
    }
    if (control == CC_Slider) {
        const auto* slider = qstyleoption_cast<const QStyleOptionSlider*>(option);
        if (slider && (slider->subControls & SC_SliderTickmarks) && slider->tickInterval > 0) {
            QStyleOptionSlider thinned = *slider;
            const bool horizontal = slider->orientation == Qt::Horizontal;
            const int length = (horizontal ? slider->rect.width() : slider->rect.height())
                - proxy()->pixelMetric(PM_SliderLength, slider, widget);
            thinned.tickInterval = markInterval(slider->tickInterval, slider->maximum - slider->minimum, length);
            QProxyStyle::drawComplexControl(control, &thinned, painter, widget);
            return;
        }
    }
    QProxyStyle::drawComplexControl(control, option, painter, widget);
}

// Bold text in a bitmap face (captions, notices) is drawn bold by hand.
void ProgramStyle::drawItemText(QPainter* painter, const QRect& rect, int flags, const QPalette& palette,
                                bool enabled, const QString& text, QPalette::ColorRole textRole) const
{
    if (text.isEmpty() || !needsDrawnBold(painter->font())) {
        QProxyStyle::drawItemText(painter, rect, flags, palette, enabled, text, textRole);
        return;
    }
    painter->save();
    if (textRole != QPalette::NoRole)
        painter->setPen(QPen(palette.brush(textRole), painter->pen().widthF()));
    drawBoldText(painter, rect, flags, text);
    painter->restore();
}

QRect ProgramStyle::subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl part,
                                   const QWidget* widget) const
{
    const auto* box = qstyleoption_cast<const QStyleOptionGroupBox*>(option);
    if (control != CC_GroupBox || !box || (box->subControls & SC_GroupBoxCheckBox))
        return QProxyStyle::subControlRect(control, option, part, widget);

    const QRect frame = box->rect.adjusted(0, frameTop(box->fontMetrics), 0, 0);
    switch (part) {
    case SC_GroupBoxFrame:
        return frame;
    case SC_GroupBoxContents:
        return frame.adjusted(1, 1, -1, -1);
    case SC_GroupBoxLabel: {
        const int width = captionWidth(*box, widget ? widget->font() : QFont());
        if (width == 0)
            return {};
        return QRect(box->rect.left() + captionInset, box->rect.top(), width, box->fontMetrics.height());
    }
    default:
        return QProxyStyle::subControlRect(control, option, part, widget);
    }
}

int ProgramStyle::pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const
{
    // A tab is its caption with a few pixels on each side, as on Windows; the
    // tab strips are laid out for that width and a 21-pixel height.
    switch (metric) {
    case PM_TabBarTabHSpace:
        return 10;
    case PM_TabBarTabVSpace:
        return 4;
    default:
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
}

} // namespace gui
