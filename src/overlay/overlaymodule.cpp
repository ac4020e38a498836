// The export of the overlay module: see overlay.h.
#include "overlay/overlayserver.h"

extern "C" Q_DECL_EXPORT overlay::Overlay* vorlix_make_overlay()
{
    return new overlay::OverlayServer;
}
