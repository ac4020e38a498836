#pragma once
// Qt's own texts (the text boxes' context menus, standard buttons) in
// Simplified Chinese, the program's language, whatever the system's locale.
namespace gui {

// Installs Qt's Simplified Chinese translation once; true when it is in use.
// The program's own texts are not translated and stay as they are.
bool useQtChinese();

} // namespace gui
