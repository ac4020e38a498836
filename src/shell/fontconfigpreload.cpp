#include "shell/fontconfigpreload.h"

#ifdef VORLIX_FONTCONFIG
#include <fontconfig/fontconfig.h>

#include <clocale>
#include <cstdlib>
#include <system_error>
#endif

namespace shell {

FontConfigPreload::FontConfigPreload()
{
#ifdef VORLIX_FONTCONFIG
    // The reading uses the locale and the environment, which are not safe to
    // change while another thread reads them, and Qt changes each once as it
    // starts. It sets the locale from the environment: done here first, so
    // Qt's call finds it set. It removes a launcher's start-up id from the
    // environment: with one there, Qt reads the configuration in line.
    std::setlocale(LC_ALL, "");
    if (std::getenv("DESKTOP_STARTUP_ID"))
        return;
    try {
        // A failed load is left to Qt, which tries again and reports it.
        thread_ = std::thread([] { FcInit(); });
    } catch (const std::system_error&) {
    }
#endif
}

FontConfigPreload::~FontConfigPreload()
{
    wait();
}

void FontConfigPreload::wait()
{
    if (thread_.joinable())
        thread_.join();
}

} // namespace shell
