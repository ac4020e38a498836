#include "gui/fittext.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>

namespace gui {

namespace {

// QLineEdit keeps two pixels free at each end of its text and a pixel each
// for the cursor and its own rounding before it starts to scroll.
constexpr int lineEditTextMargins = 2 * 2 + 2;

// The width a line edit shows without scrolling.
int shownWidth(const QLineEdit* box)
{
    QStyleOptionFrame option;
    option.initFrom(box);
    option.rect = box->contentsRect();
    option.lineWidth = box->hasFrame() ? box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, box) : 0;
    option.midLineWidth = 0;
    option.state |= QStyle::State_Sunken;
    option.features = QStyleOptionFrame::None;
    const QRect contents = box->style()->subElementRect(QStyle::SE_LineEditContents, &option, box);
    const QMargins margins = box->textMargins();
    return contents.width() - margins.left() - margins.right() - lineEditTextMargins;
}

QFont sized(QFont font, int pixels)
{
    font.setPixelSize(pixels);
    return font;
}

} // namespace

int fittingPixelSize(const QFont& font, const QString& text, int width, int height, int smallest)
{
    int pixels = font.pixelSize() > 0 ? font.pixelSize() : QFontInfo(font).pixelSize();
    for (; pixels > smallest; --pixels) {
        const QFontMetricsF metrics(sized(font, pixels));
        if (metrics.horizontalAdvance(text) <= width && (height < 0 || metrics.height() <= height))
            break;
    }
    return pixels;
}

void shrinkToFit(QLineEdit* box)
{
    const QFont full = box->font();
    QObject::connect(box, &QLineEdit::textChanged, box, [box, full](const QString& text) {
        const int pixels = fittingPixelSize(full, text, shownWidth(box));
        if (box->font().pixelSize() != pixels)
            box->setFont(sized(full, pixels));
    });
}

void growToFit(QLabel* label, const QFont& largest)
{
    if (label->text().isEmpty())
        return;
    const int present = QFontInfo(label->font()).pixelSize();
    const QRect room = label->contentsRect();
    const int fitting = fittingPixelSize(largest, label->text(), room.width(), room.height(), present);
    if (fitting > present)
        label->setFont(sized(largest, fitting));
}

} // namespace gui
