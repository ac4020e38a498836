#pragma once
// Member lists that break their lines between names: a name moves whole to
// the next line when it does not fit, and only a name wider than the box is
// broken, anywhere. Qt's own wrapping breaks Chinese between any two
// characters, and its word wrapping is quadratic in the length of a word.
class QTextEdit;

namespace gui {

// Lays box's document out with the name breaking above, in linear time
// however long a name is, with a one-pixel margin round the text. Call it
// before the box holds text.
void wrapBetweenNames(QTextEdit* box);

} // namespace gui
