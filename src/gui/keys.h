#pragma once
// Key events as Windows virtual-key codes of the physical key, so key tables
// written for Windows stand as they are.
#include <functional>

class QKeyEvent;
class QWidget;

namespace gui {

// The Windows virtual-key codes the program's key tables name.
namespace vk {
inline constexpr int backspace = 8;
inline constexpr int enter = 13;
inline constexpr int escape = 27;
inline constexpr int left = 37;
inline constexpr int down = 40; // the arrows are left 37, up 38, right 39, down 40
inline constexpr int del = 46;
inline constexpr int digit0 = 48; // main-row digits 48-57
inline constexpr int digit9 = 57;
inline constexpr int keypadMultiply = 106;
inline constexpr int keypadAdd = 107;
inline constexpr int minus = 189;
inline constexpr int period = 190;
inline constexpr int slash = 191;
} // namespace vk

// Main-row digits 48-57 (also when shifted), letters 65-90, keypad 96-111,
// ";=,-./" 186-191, Backspace 8, Tab 9, Enter 13, Esc 27, Space 32, arrows 37-40,
// Delete 46, Home 36, End 35; 0 for a key without a code.
int virtualKey(const QKeyEvent& event);

// handler(vk) runs on every key press in the control before the control sees
// it; returning false drops the key.
void onKeyPressed(QWidget* control, std::function<bool(int vk)> handler);

// handler runs when the control takes the keyboard focus (not when it already
// has it).
void onFocusIn(QWidget* control, std::function<void()> handler);

} // namespace gui
