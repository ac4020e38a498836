#pragma once
// Message boxes with one "确定" button and no owner window.
#include <string_view>

class QMessageBox;

namespace gui {

// The icon bits of a Windows message box.
enum MessageFlags { ErrorIcon = 16, QuestionIcon = 32, WarningIcon = 48, InformationIcon = 64 };

// Returns when the box is closed; modal for all of the program's windows.
void messageBox(std::string_view text, int flags, std::string_view title);

// Shows the box and returns at once: it blocks no window, never counts as the
// program's last window, and is destroyed when closed.
void showMessage(std::string_view text, int flags, std::string_view title);

// Gives box its one "确定" button and runs it with no owner, modal for all of
// the program's windows; returns when it is closed. Never counts as the
// program's last window.
void runOwnerless(QMessageBox& box);

} // namespace gui
