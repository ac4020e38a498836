#include "shell/fontconfigpreload.h"

#ifdef VORLIX_FONTCONFIG
#include <fontconfig/fontconfig.h>

#include <system_error>
#endif

namespace shell {

FontConfigPreload::FontConfigPreload()
{
#ifdef VORLIX_FONTCONFIG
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
