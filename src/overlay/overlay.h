#pragma once
// The overlay as the program sees it. The server behind it lives in a module
// of its own (with the network, HTTP server and WebSocket libraries), loaded
// when the host first turns the overlay on, so start-up loads none of them.
#include "overlay/overlaystate.h"

#include <QString>

#include <memory>

namespace overlay {

class Overlay {
public:
    static constexpr quint16 defaultPort = 17394;

    virtual ~Overlay() = default;

    // Listens on 127.0.0.1 at port, or at a free port the system picks when
    // that one is taken. Returns the port listened on, 0 when none could be.
    virtual quint16 start(quint16 port) = 0;
    virtual quint16 port() const = 0;
    // "http://127.0.0.1:port/" once started.
    virtual QString address() const = 0;

    // Shows state on every open page; a state equal to the last is not sent.
    virtual void publish(const OverlayState& state) = 0;
    virtual const OverlayState& state() const = 0;
};

// Loads the module (beside the program, else in its installed library
// folder) and makes an overlay; null when the module cannot be loaded.
std::unique_ptr<Overlay> makeOverlay();

} // namespace overlay
