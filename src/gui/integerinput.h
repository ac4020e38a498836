#pragma once
// The integer-text input mode of an edit box: typed printable characters are
// limited to the digits 0-9 and "-". Pasted and dropped text, and texts the
// program sets, are not filtered.
class QLineEdit;

namespace gui {

void acceptIntegerTyping(QLineEdit* edit);

} // namespace gui
