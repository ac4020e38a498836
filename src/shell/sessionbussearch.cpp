#include "shell/sessionbussearch.h"

#include <cstdlib>

#ifndef _WIN32
#include <unistd.h>
#endif

namespace shell {

bool busSearchIsVain(const BusSearchEnvironment& environment, const std::function<bool(const std::string&)>& exists)
{
    if (!environment.address.empty() || environment.display.empty())
        return false; // a bus named, or no display to launch one for: no fork
    if (!environment.runtimeFolder.empty() && exists(std::string(environment.runtimeFolder) + "/bus"))
        return false;
    // D-Bus tries its own folder first, then the search path; an unset path
    // searches the C library's default.
    if (exists("/usr/bin/dbus-launch"))
        return false;
    std::string_view folders = environment.path.empty() ? std::string_view("/bin:/usr/bin") : environment.path;
    while (!folders.empty()) {
        const std::size_t end = folders.find(':');
        const std::string_view folder = folders.substr(0, end);
        if (exists(std::string(folder.empty() ? "." : folder) + "/dbus-launch"))
            return false;
        folders = end == std::string_view::npos ? std::string_view() : folders.substr(end + 1);
    }
    return true;
}

void skipVainBusSearch()
{
#ifndef _WIN32
    const auto variable = [](const char* name) {
        const char* value = std::getenv(name);
        return std::string_view(value ? value : "");
    };
    const BusSearchEnvironment environment{variable("DBUS_SESSION_BUS_ADDRESS"), variable("XDG_RUNTIME_DIR"),
                                           variable("DISPLAY"), variable("PATH")};
    const auto exists = [](const std::string& file) { return access(file.c_str(), F_OK) == 0; };
    // An address of no known kind: D-Bus reports the bus missing at once.
    if (busSearchIsVain(environment, exists))
        setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 1);
#endif
}

} // namespace shell
