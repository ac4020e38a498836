#pragma once
// The program's fonts and the look every window shares: one UI font, the
// program's style and its icon, set once at start before the first window.
#include <QFont>

class QIcon;

namespace gui {

// SimSun at the given pixel size, or the face that stands in for it.
QFont songFont(int pixels, bool bold = false);
// "楷体" at the given pixel size, or the face that stands in for it.
QFont kaiFont(int pixels, bool bold = false);

// The program's cut of the 12-pixel Song face as built in: its bytes (empty
// where none is built in) and the name Qt opens it by.
QByteArray programSongFace();
QString programSongFaceName();

// The UI font (SimSun, 12 pixels) for every window, menu, message box and
// tooltip, the program's style, and the icon every window carries.
void applyProgramLook(const QIcon& icon);

} // namespace gui
