#pragma once
// The overlay as the program sees it. The server behind it lives in a module
// of its own (with the network, HTTP server and WebSocket libraries), loaded
// when the host first turns the overlay on, so start-up loads none of them.
#include "core/controlcommand.h"
#include "core/controlwords.h"
#include "overlay/overlaystate.h"

#include <QByteArray>
#include <QString>

#include <memory>

namespace overlay {

struct ControlReply {
    int status = 200;
    QByteArray json;
};

// What the control API asks of the program.
class ControlTarget {
public:
    virtual ~ControlTarget() = default;
    // Runs a checked command the way the host's own click runs it and answers
    // with the new state (or why nothing was done).
    virtual ControlReply run(const control::Command& command) = 0;
};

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

    // The page ("/", "/state.json", "/live") is served while shown, which it
    // is from the start; hiding it closes every page's connection.
    virtual void showPage(bool shown) = 0;
    virtual bool pageShown() const = 0;
    // The control API under /api/v1/: on with the target that runs commands
    // and the token every request must bring; a new token holds from the
    // next request on. Off with a null target.
    virtual void setControl(ControlTarget* target, const QByteArray& token) = 0;
};

// The answer a running program gave to one control request; status 0 with
// error set when there was none (nothing listening, no answer in time).
struct SentAnswer {
    int status = 0;
    QByteArray body;
    QString error;
};

// Sends request to the program listening on 127.0.0.1:port, through the
// overlay module; error says so when the module cannot be loaded.
SentAnswer sendControlRequest(quint16 port, const QByteArray& token, const control::Request& request);

// Loads the module (beside the program, else in its installed library
// folder) and makes an overlay; null when the module cannot be loaded.
std::unique_ptr<Overlay> makeOverlay();

} // namespace overlay
