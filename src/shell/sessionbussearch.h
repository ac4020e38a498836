#pragma once
// Where no session bus is named, D-Bus looks for one itself: the user bus in
// the runtime folder, then, for an X display, dbus-launch, which it runs in a
// fork of the whole program. Where no dbus-launch is installed that fork only
// fails, and it costs the start-up 3 to 10 ms while the window is built (the
// fork copies the program's page tables, and every page the program writes
// afterwards is copied on its first write).
#include <functional>
#include <string>
#include <string_view>

namespace shell {

// The environment D-Bus reads when it looks for the session bus.
struct BusSearchEnvironment {
    std::string_view address; // DBUS_SESSION_BUS_ADDRESS
    std::string_view runtimeFolder; // XDG_RUNTIME_DIR
    std::string_view display; // DISPLAY
    std::string_view path; // PATH
};

// Whether D-Bus's own search could only fork the program in vain: no bus
// named, no user bus, and no dbus-launch to start one for the display.
bool busSearchIsVain(const BusSearchEnvironment& environment, const std::function<bool(const std::string&)>& exists);

// Where the search is vain, tells D-Bus there is no session bus, so it fails
// at once. Call it first in main(), before any thread starts: it sets a
// variable of the environment, which programs the program starts inherit
// (they would find no bus either).
void skipVainBusSearch();

} // namespace shell
