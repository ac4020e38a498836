#include "gui/globalshortcut.h"

#include <QCoreApplication>
#include <QGuiApplication>

#if defined(_WIN32)
#include <windows.h>
#elif defined(VORLIX_X11)
#include <QtGui/qguiapplication_platform.h>
#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>
#endif

namespace gui {

namespace {

#if defined(_WIN32)

// The virtual-key code of a digit, letter or function key; 0 for any other.
UINT virtualKey(Qt::Key key)
{
    if ((key >= Qt::Key_0 && key <= Qt::Key_9) || (key >= Qt::Key_A && key <= Qt::Key_Z))
        return UINT(key); // the same codes as their ASCII characters
    if (key >= Qt::Key_F1 && key <= Qt::Key_F12)
        return VK_F1 + UINT(key - Qt::Key_F1);
    return 0;
}

UINT hotKeyModifiers(Qt::KeyboardModifiers modifiers)
{
    UINT bits = MOD_NOREPEAT;
    if (modifiers & Qt::ControlModifier)
        bits |= MOD_CONTROL;
    if (modifiers & Qt::AltModifier)
        bits |= MOD_ALT;
    if (modifiers & Qt::ShiftModifier)
        bits |= MOD_SHIFT;
    if (modifiers & Qt::MetaModifier)
        bits |= MOD_WIN;
    return bits;
}

#elif defined(VORLIX_X11)

xcb_connection_t* connection()
{
    auto* x11 = qApp ? qApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

xcb_window_t rootWindow(xcb_connection_t* c)
{
    return xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
}

// The keysym of a digit, letter or function key; 0 for any other.
xcb_keysym_t keysym(Qt::Key key)
{
    if (key >= Qt::Key_0 && key <= Qt::Key_9)
        return xcb_keysym_t(key); // digit keysyms are their ASCII codes
    if (key >= Qt::Key_A && key <= Qt::Key_Z)
        return xcb_keysym_t('a' + (key - Qt::Key_A));
    if (key >= Qt::Key_F1 && key <= Qt::Key_F12)
        return xcb_keysym_t(0xffbe + (key - Qt::Key_F1));
    return 0;
}

// The first keycode whose unshifted symbol is sym; 0 when there is none.
xcb_keycode_t keycodeOf(xcb_connection_t* c, xcb_keysym_t sym)
{
    const xcb_setup_t* setup = xcb_get_setup(c);
    const int count = setup->max_keycode - setup->min_keycode + 1;
    std::unique_ptr<xcb_get_keyboard_mapping_reply_t, decltype(&std::free)> mapping(
        xcb_get_keyboard_mapping_reply(c, xcb_get_keyboard_mapping(c, setup->min_keycode, xcb_keycode_t(count)),
                                       nullptr),
        &std::free);
    if (!mapping)
        return 0;
    const xcb_keysym_t* syms = xcb_get_keyboard_mapping_keysyms(mapping.get());
    for (int i = 0; i < count; ++i) {
        if (syms[i * mapping->keysyms_per_keycode] == sym)
            return xcb_keycode_t(setup->min_keycode + i);
    }
    return 0;
}

constexpr uint16_t modifierBits = XCB_MOD_MASK_CONTROL | XCB_MOD_MASK_SHIFT | XCB_MOD_MASK_1 | XCB_MOD_MASK_4;
// Caps Lock and Num Lock must not stop a shortcut: each is grabbed with them too.
constexpr uint16_t lockVariants[] = {0, XCB_MOD_MASK_LOCK, XCB_MOD_MASK_2, XCB_MOD_MASK_LOCK | XCB_MOD_MASK_2};

uint16_t x11Modifiers(Qt::KeyboardModifiers modifiers)
{
    uint16_t bits = 0;
    if (modifiers & Qt::ControlModifier)
        bits |= XCB_MOD_MASK_CONTROL;
    if (modifiers & Qt::AltModifier)
        bits |= XCB_MOD_MASK_1;
    if (modifiers & Qt::ShiftModifier)
        bits |= XCB_MOD_MASK_SHIFT;
    if (modifiers & Qt::MetaModifier)
        bits |= XCB_MOD_MASK_4;
    return bits;
}

bool grab(xcb_connection_t* c, xcb_keycode_t code, uint16_t modifiers)
{
    xcb_generic_error_t* error = xcb_request_check(
        c, xcb_grab_key_checked(c, 1, rootWindow(c), modifiers, code, XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC));
    std::free(error);
    return !error;
}

void ungrab(xcb_connection_t* c, xcb_keycode_t code, uint16_t modifiers)
{
    for (uint16_t lock : lockVariants)
        xcb_ungrab_key(c, code, rootWindow(c), uint16_t(modifiers | lock));
}

#endif

} // namespace

bool GlobalShortcuts::available()
{
#if defined(_WIN32)
    return true;
#elif defined(VORLIX_X11)
    return QGuiApplication::platformName() == QLatin1String("xcb") && connection();
#else
    return false;
#endif
}

GlobalShortcuts::GlobalShortcuts() = default;

GlobalShortcuts::~GlobalShortcuts()
{
    if (filtering_ && QCoreApplication::instance())
        QCoreApplication::instance()->removeNativeEventFilter(this);
#if defined(_WIN32)
    for (const Entry& entry : entries_)
        UnregisterHotKey(nullptr, int(entry.code));
#elif defined(VORLIX_X11)
    if (xcb_connection_t* c = available() ? connection() : nullptr) {
        for (const Entry& entry : entries_)
            ungrab(c, xcb_keycode_t(entry.code), uint16_t(entry.modifiers));
        xcb_flush(c);
    }
#endif
}

bool GlobalShortcuts::add(QKeyCombination key, std::function<void()> action)
{
    if (!available())
        return false;
#if defined(_WIN32)
    const UINT vk = virtualKey(key.key());
    // Hot key ids are the thread's, not this table's: several tables (the
    // quick adds, the overlay's keys) must not answer each other's keys.
    static int lastId = 0;
    const int id = ++lastId;
    if (!vk || !RegisterHotKey(nullptr, id, hotKeyModifiers(key.keyboardModifiers()), vk))
        return false;
    entries_.push_back({unsigned(id), 0, std::move(action)});
#elif defined(VORLIX_X11)
    xcb_connection_t* c = connection();
    const xcb_keysym_t sym = keysym(key.key());
    const xcb_keycode_t code = sym ? keycodeOf(c, sym) : 0;
    const uint16_t modifiers = x11Modifiers(key.keyboardModifiers());
    if (!code)
        return false;
    for (uint16_t lock : lockVariants) {
        if (!grab(c, code, uint16_t(modifiers | lock))) {
            ungrab(c, code, modifiers); // the variants that were granted
            xcb_flush(c);
            return false;
        }
    }
    entries_.push_back({code, modifiers, std::move(action)});
#else
    Q_UNUSED(key)
    Q_UNUSED(action)
    return false;
#endif
    if (!filtering_) {
        QCoreApplication::instance()->installNativeEventFilter(this);
        filtering_ = true;
    }
    return true;
}

bool GlobalShortcuts::nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result)
{
    Q_UNUSED(result)
#if defined(_WIN32)
    if (eventType != "windows_generic_MSG" && eventType != "windows_dispatcher_MSG")
        return false;
    const MSG* msg = static_cast<const MSG*>(message);
    if (msg->message != WM_HOTKEY)
        return false;
    for (const Entry& entry : entries_) {
        if (entry.code == unsigned(msg->wParam)) {
            entry.action();
            return true;
        }
    }
#elif defined(VORLIX_X11)
    if (eventType != "xcb_generic_event_t")
        return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    if ((event->response_type & 0x7f) != XCB_KEY_PRESS)
        return false;
    const auto* press = static_cast<const xcb_key_press_event_t*>(message);
    for (const Entry& entry : entries_) {
        if (entry.code == press->detail && entry.modifiers == (press->state & modifierBits)) {
            // A copy: the action may open a modal box, and the table must not change under it.
            const std::function<void()> action = entry.action;
            action();
            return true;
        }
    }
#else
    Q_UNUSED(eventType)
    Q_UNUSED(message)
#endif
    return false;
}

} // namespace gui
