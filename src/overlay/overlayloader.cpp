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

} // namespace overlay
