#pragma once
// Keys that reach the program while another program has the focus (the
// streaming software, a game): on X11 a grab of the key on the root window,
// on Windows a registered hot key. Elsewhere (Wayland, the offscreen
// platform) there are none: available() is false and every add() fails.
#include <QAbstractNativeEventFilter>
#include <QKeyCombination>

#include <functional>
#include <vector>

namespace gui {

class GlobalShortcuts : public QAbstractNativeEventFilter {
public:
    // Whether the running platform offers global keys.
    static bool available();

    GlobalShortcuts();
    ~GlobalShortcuts() override;
    GlobalShortcuts(const GlobalShortcuts&) = delete;
    GlobalShortcuts& operator=(const GlobalShortcuts&) = delete;

    // Registers key so that it runs action wherever the focus is; false when
    // the platform refuses it (another program holds it, or the key has no
    // global form here).
    bool add(QKeyCombination key, std::function<void()> action);

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

private:
    struct Entry {
        unsigned code;      // X11 keycode, or the Windows hot key id
        unsigned modifiers; // in the platform's own bits
        std::function<void()> action;
    };
    std::vector<Entry> entries_;
    bool filtering_ = false;
};

} // namespace gui
