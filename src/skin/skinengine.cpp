#include "skin/skinengine.h"

#include "skin/description.h"
#include "skin/restyle.h"

#include <QApplication>
#include <QThread>

extern "C" std::int32_t VORLIX_SKIN_CALL SkinH_AttachRes(const unsigned char* skin, std::int32_t size,
                                                         const char* /*text*/, std::int32_t hue,
                                                         std::int32_t saturation, std::int32_t brightness)
{
    if (size < 0)
        return skin::TooShort;
    skin::Description description;
    const skin::ReadResult read = skin::readDescription(skin, std::size_t(size), description);
    if (read != skin::ReadResult::Read)
        return std::int32_t(read);
    if (hue < -180 || hue > 360 || saturation < 0 || saturation > 10 || brightness < 0 || brightness > 10)
        return skin::ValueOutOfRange;
    const auto* application = qobject_cast<QApplication*>(QCoreApplication::instance());
    if (!application || QThread::currentThread() != application->thread())
        return skin::NoApplication;
    skin::scheduleRestyle(description, {hue, saturation, brightness});
    return skin::Applied;
}
