/*
 * Hand-drawn bold for bitmap faces. needsDrawnBold decides when it is needed. drawBoldText renders
 * the text off-screen and thresholds the alpha into an ink mask. It grows that mask with
 * boldmask::emboldened, colours each newly inked pixel from its left neighbour, then draws the
 * image at rect.
 */
#include "gui/boldtext.h"

#include "core/boldmask.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QImage>
#include <QPainter>

namespace gui {

bool needsDrawnBold(const QFont& font)
{
    if (!font.bold())
        return false;
    const QFontInfo shown(font);
    // A face that is not smoothly scalable is taken to be a bitmap face.
    return !QFontDatabase::isSmoothlyScalable(shown.family(), shown.styleName());
}

void drawBoldText(QPainter* painter, const QRect& rect, int flags, const QString& text)
{
    // Without a paint device the ratio falls back to 1.
    const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
    // One free column for the last stroke to grow into.
    QImage image((QSizeF(rect.width() + 1, rect.height()) * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
    // Lets the text be drawn in logical units. For example, ratio 2 with a 100x20 rect gives a
    // 202x40 image.
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    {
        QPainter glyphs(&image);
        glyphs.setFont(painter->font());
        glyphs.setPen(painter->pen());
        glyphs.drawText(QRect(QPoint(), rect.size()), flags, text);
    }

    // A pixel counts as ink at alpha 128 or more; alpha 127 does not.
    boldmask::Mask mask{image.width(), image.height(), {}};
    mask.ink.resize(std::size_t(mask.width) * std::size_t(mask.height));
    for (int y = 0; y < mask.height; ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < mask.width; ++x)
            mask.ink[std::size_t(y) * std::size_t(mask.width) + std::size_t(x)] = qAlpha(row[x]) >= 128;
    }
    const boldmask::Mask bold = boldmask::emboldened(mask);
    for (int y = 0; y < mask.height; ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        // Starts at column 1 because each grown pixel copies from x-1; column 0 never gains ink.
        for (int x = 1; x < mask.width; ++x)
            if (bold.at(x, y) && !mask.at(x, y))
                row[x] = row[x - 1];
    }
    painter->drawImage(rect.topLeft(), image);
}

} // namespace gui
