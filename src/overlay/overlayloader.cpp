/*
 * Reaches the overlay module's two exported functions by name and calls them; when a symbol cannot
 * be resolved, makeOverlay gives null and sendControlRequest gives an answer with only error set.
 */
#include "overlay/overlay.h"

#include "gui/library.h"

namespace overlay {

std::unique_ptr<Overlay> makeOverlay()
{
    using Make = Overlay* (*)();
    const auto make = reinterpret_cast<Make>(
        gui::resolveModuleExport(QStringLiteral(VORLIX_OVERLAY_BUILD_MODULE), "vorlix_make_overlay"));
    return std::unique_ptr<Overlay>(make ? make() : nullptr);
}

SentAnswer sendControlRequest(quint16 port, const QByteArray& token, const control::Request& request)
{
    using Send = void (*)(quint16, const QByteArray*, const control::Request*, SentAnswer*);
    // The request and the answer cross into the module as pointers; the module writes its result
    // into this answer object.
    const auto send = reinterpret_cast<Send>(
        gui::resolveModuleExport(QStringLiteral(VORLIX_OVERLAY_BUILD_MODULE), "vorlix_send_control"));
    SentAnswer answer;
    if (send)
        send(port, &token, &request, &answer);
    else
        answer.error = QStringLiteral("the overlay module (libvorlixoverlay.so) could not be loaded");
    return answer;
}

} // namespace overlay
