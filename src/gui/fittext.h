#pragma once
// Text that keeps its box and shrinks to fit it: a total too long for its box
// is drawn in a smaller size of the same font, so every digit shows, rather
// than scrolled out of sight.
#include <QFont>

class QLabel;
class QLineEdit;
class QString;

namespace gui {

// The legible floor: below it a text is left to scroll instead.
inline constexpr int smallestFittingPixels = 11;

// The largest pixel size from font's own down to smallest at which text is
// at most width wide and height high (no height bound when height < 0), or
// smallest when none fits.
int fittingPixelSize(const QFont& font, const QString& text, int width, int height = -1,
                     int smallest = smallestFittingPixels);

// From now on box shows its text in its present font, or in a smaller size of
// it when the text would not fit; the box, its text and its font's other
// properties stay as they are.
void shrinkToFit(QLineEdit* box);

// label's font becomes largest, or the largest smaller size of it at which
// the label's text fits the label; the label keeps its font when none larger
// than that font fits.
void growToFit(QLabel* label, const QFont& largest);

} // namespace gui
