#include "skin/applyskin.h"

#include "gui/controls.h"
#include "gui/library.h"
#include "gui/program.h"
#include "skin/skinengine.h"
#include "skindescription.h"

namespace skin {

void applySkin(const std::string& enginePath, std::int32_t hue, std::int32_t saturation, std::int32_t brightness)
{
    const QString path = gui::decode(enginePath);
    if (!gui::fileExists(path))
        return;
    const auto attach = reinterpret_cast<AttachRes>(gui::resolveExport(path, "SkinH_AttachRes"));
    if (!attach)
        return;
    const auto description = assets::skinDescription();
    attach(description.data(), std::int32_t(description.size()), nullptr, hue, saturation, brightness);
}

} // namespace skin
