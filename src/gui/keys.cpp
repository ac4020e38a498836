/*
 * Turns Qt key events into Windows virtual-key codes and hangs key and focus handlers on widgets.
 * virtualKey tries its sources in a fixed order. On Windows it uses the native virtual key when
 * that is nonzero. Elsewhere it takes main-row digits by scan code. After that come keypad keys
 * (only with the keypad modifier), then US-layout character keys, then control keys, and 0 when
 * none matches. onKeyPressed and onFocusIn install filters made as children of the control, so
 * each filter is deleted with its control.
 */
#include "gui/keys.h"

#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QObject>
#include <QWidget>

#include <utility>

namespace gui {

namespace {

#ifndef _WIN32
// The X11/Wayland key codes (evdev code + 8) of the main-row digit keys "1".."0".
// Whatever the layout and the Shift state put on them, they are the digits 1-9, 0.
int mainRowDigitByScanCode(quint32 scanCode)
{
    // Scan codes 10 to 18 give '1' to '9' (49 to 57); for example, 14 gives '5' (53).
    if (scanCode >= 10 && scanCode <= 18)
        return int('1' + (scanCode - 10));
    // The key after 9 on the row is 0, so it gives '0' (48) rather than continuing the run.
    if (scanCode == 19)
        return '0';
    return 0;
}
#endif

// Keypad digits give 96 to 105; for example, Key_7 gives 103. A result of 0 makes virtualKey fall
// through to the character and control tables, so keypad Enter or an arrow reads as the main key.
int keypadKey(int key)
{
    if (key >= Qt::Key_0 && key <= Qt::Key_9)
        return 96 + (key - Qt::Key_0);
    switch (key) {
    case Qt::Key_Asterisk: return vk::keypadMultiply;
    case Qt::Key_Plus: return vk::keypadAdd;
    case Qt::Key_Comma: return 108;
    case Qt::Key_Minus: return 109;
    case Qt::Key_Period: return 110;
    case Qt::Key_Slash: return 111;
    default: return 0; // arrows, Home, Enter... of the keypad map like the main keys
    }
}

// A US layout: the unshifted and shifted characters of each key give its code,
// so Shift+8 ("*") is still the 8 key.
int characterKey(int key)
{
    // Digits and letters map to their ASCII codes, which are the codes 48-57 and 65-90 themselves.
    if (key >= Qt::Key_0 && key <= Qt::Key_9)
        return '0' + (key - Qt::Key_0);
    if (key >= Qt::Key_A && key <= Qt::Key_Z)
        return 'A' + (key - Qt::Key_A);
    // A shifted symbol maps back to the key it sits on in a US layout; for example, Key_At gives
    // '2' (50) and Key_Colon gives 186, the same as Key_Semicolon.
    switch (key) {
    case Qt::Key_ParenRight: return '0';
    case Qt::Key_Exclam: return '1';
    case Qt::Key_At: return '2';
    case Qt::Key_NumberSign: return '3';
    case Qt::Key_Dollar: return '4';
    case Qt::Key_Percent: return '5';
    case Qt::Key_AsciiCircum: return '6';
    case Qt::Key_Ampersand: return '7';
    case Qt::Key_Asterisk: return '8';
    case Qt::Key_ParenLeft: return '9';
    case Qt::Key_Semicolon: case Qt::Key_Colon: return 186;
    case Qt::Key_Equal: case Qt::Key_Plus: return 187;
    case Qt::Key_Comma: case Qt::Key_Less: return 188;
    case Qt::Key_Minus: case Qt::Key_Underscore: return 189;
    case Qt::Key_Period: case Qt::Key_Greater: return 190;
    case Qt::Key_Slash: case Qt::Key_Question: return 191;
    case Qt::Key_QuoteLeft: case Qt::Key_AsciiTilde: return 192;
    case Qt::Key_BracketLeft: case Qt::Key_BraceLeft: return 219;
    case Qt::Key_Backslash: case Qt::Key_Bar: return 220;
    case Qt::Key_BracketRight: case Qt::Key_BraceRight: return 221;
    case Qt::Key_Apostrophe: case Qt::Key_QuoteDbl: return 222;
    default: return 0;
    }
}

int controlKey(int key)
{
    // F1 gives 112 and F12 gives 123.
    if (key >= Qt::Key_F1 && key <= Qt::Key_F12)
        return 112 + (key - Qt::Key_F1);
    switch (key) {
    case Qt::Key_Backspace: return vk::backspace;
    case Qt::Key_Tab: case Qt::Key_Backtab: return 9;
    case Qt::Key_Clear: return 12;
    case Qt::Key_Return: case Qt::Key_Enter: return vk::enter;
    case Qt::Key_Shift: return 16;
    case Qt::Key_Control: return 17;
    case Qt::Key_Alt: return 18;
    case Qt::Key_Pause: return 19;
    case Qt::Key_CapsLock: return 20;
    case Qt::Key_Escape: return vk::escape;
    case Qt::Key_Space: return 32;
    case Qt::Key_PageUp: return 33;
    case Qt::Key_PageDown: return 34;
    case Qt::Key_End: return 35;
    case Qt::Key_Home: return 36;
    case Qt::Key_Left: return 37;
    case Qt::Key_Up: return 38;
    case Qt::Key_Right: return 39;
    case Qt::Key_Down: return 40;
    case Qt::Key_Insert: return 45;
    case Qt::Key_Delete: return vk::del;
    case Qt::Key_NumLock: return 144;
    default: return 0;
    }
}

// Lets a handler veto key presses; every other event passes untouched.
class KeyFilter : public QObject {
public:
    KeyFilter(QObject* parent, std::function<bool(int)> handler)
        : QObject(parent), handler_(std::move(handler)) {}

    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        // Returning true stops the press before the control sees it, so a false from the handler
        // drops the key.
        return !handler_(virtualKey(*static_cast<QKeyEvent*>(event)));
    }

private:
    std::function<bool(int)> handler_;
};

class FocusFilter : public QObject {
public:
    FocusFilter(QObject* parent, std::function<void()> handler)
        : QObject(parent), handler_(std::move(handler)) {}

    bool eventFilter(QObject*, QEvent* event) override
    {
        // Focus coming back after a context menu or a drop-down closed never
        // left the control as far as the host can tell.
        if (event->type() == QEvent::FocusIn
            && static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason)
            handler_();
        return false;
    }

private:
    std::function<void()> handler_;
};

} // namespace

// The order matters: off Windows the scan-code check comes first, so Shift+1 still reads as 49
// whatever symbol the layout puts there.
int virtualKey(const QKeyEvent& event)
{
#ifdef _WIN32
    if (event.nativeVirtualKey() != 0)
        return int(event.nativeVirtualKey());
#else
    if (const int digit = mainRowDigitByScanCode(event.nativeScanCode()))
        return digit;
#endif
    const int key = event.key();
    // Qt gives keypad digits the same key values as main-row digits, so only this modifier tells
    // them apart. Checking it before characterKey makes keypad 5 give 101 instead of 53, and
    // keypad '+' give 107 instead of 187.
    if (event.modifiers() & Qt::KeypadModifier) {
        if (const int code = keypadKey(key))
            return code;
    }
    if (const int code = characterKey(key))
        return code;
    return controlKey(key);
}

void onKeyPressed(QWidget* control, std::function<bool(int vk)> handler)
{
    // Each call adds another filter, and Qt runs the most recently installed one first.
    control->installEventFilter(new KeyFilter(control, std::move(handler)));
}

void onFocusIn(QWidget* control, std::function<void()> handler)
{
    control->installEventFilter(new FocusFilter(control, std::move(handler)));
}

} // namespace gui
