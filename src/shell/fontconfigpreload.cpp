#include "shell/fontconfigpreload.h"

#include <fontconfig/fontconfig.h>

#include <system_error>

namespace shell {

FontConfigPreload::FontConfigPreload()
{
    try {
        // A failed load is left to Qt, which tries again and reports it.
        thread_ = std::thread([] { FcInit(); });
    } catch (const std::system_error&) {
    }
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
