// The exports of the overlay module: see overlay.h.
#include "overlay/controlsender.h"
#include "overlay/overlayserver.h"

// The caller owns the server; makeOverlay wraps it in a unique_ptr.
extern "C" Q_DECL_EXPORT overlay::Overlay* vorlix_make_overlay()
{
    return new overlay::OverlayServer;
}

// Fills the caller's answer in place with sendRequest's result.
extern "C" Q_DECL_EXPORT void vorlix_send_control(quint16 port, const QByteArray* token,
                                                  const control::Request* request, overlay::SentAnswer* answer)
{
    *answer = overlay::sendRequest(port, *token, *request);
}
