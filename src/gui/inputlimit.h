#pragma once
// A typing limit for a single-line edit box that, unlike QLineEdit's
// maxLength, never shortens a text the program sets.
class QLineEdit;

namespace gui {

// The edit box's maximum input length: typing, pasting and dropping into edit
// may make its text at most maxChars characters long; an insertion is cut to
// what still fits, deleting is always allowed. 0 means no limit. Setting it
// never shortens the text already there, nor texts the program sets later; a
// later setting replaces the earlier one.
void limitTyping(QLineEdit* edit, int maxChars);

} // namespace gui
