#include "shell/sessionbusahead.h"

#include <QDBusConnection>

#include <system_error>

namespace shell {

SessionBusAhead::SessionBusAhead()
{
    try {
        // Qt keeps the connection; the first to ask makes it, later askers wait for it.
        thread_ = std::thread([] { QDBusConnection::sessionBus(); });
    } catch (const std::system_error&) {
        // The bridge connects itself, as it would anyway.
    }
}

SessionBusAhead::~SessionBusAhead()
{
    if (thread_.joinable())
        thread_.join();
}

} // namespace shell
