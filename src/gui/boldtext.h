#pragma once
// Bold text in a bitmap face, which has no bold glyphs and which Qt cannot
// thicken: the text is drawn once and its strokes grown one pixel to the
// right wherever that keeps them apart (core/boldmask.h).
#include <QFont>

class QPainter;
class QRect;
class QString;

namespace gui {

// Whether font asks for bold and is shown in a bitmap face.
bool needsDrawnBold(const QFont& font);

// Draws text like QPainter::drawText(rect, flags, text) in the painter's
// font and pen, bold. The strokes may grow one pixel past rect's right edge.
void drawBoldText(QPainter* painter, const QRect& rect, int flags, const QString& text);

} // namespace gui
