#pragma once
// Text boxes that scroll by whole lines, as a Windows edit box does: once
// scrolled, the top line shows whole, just where the first line stands at
// the start, never cut in half. The end of the text scrolls into sight with
// the last line whole and room to spare below it.
class QTextEdit;

namespace gui {

// From now on box's scroll positions are whole lines: the scroll bar's
// arrows and the wheel move by lines, a page by the lines that showed, and
// the box's own scrolling (to the cursor, to the end) to the nearest line
// that shows what it asked for.
void scrollByWholeLines(QTextEdit* box);

} // namespace gui
