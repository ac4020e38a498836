#include "gui/sound.h"

#include "gui/library.h"

#include <QMetaObject>

namespace gui {

Sound::Sound(QString resource, QObject* parent)
    : QObject(parent), resource_(std::move(resource))
{
}

void Sound::play()
{
    if (!tried_) {
        tried_ = true;
        using MakeEffect = QObject* (*)(QObject* parent, const char* url);
        if (auto make = reinterpret_cast<MakeEffect>(
                resolveModuleExport(QStringLiteral(VORLIX_SOUND_MODULE), "vorlixSoundEffect")))
            // Loads asynchronously; a play asked for before it is ready
            // sounds once it is.
            effect_ = make(this, (QStringLiteral("qrc") + resource_).toUtf8().constData());
    }
    if (!effect_)
        return;
    // One player, restarted: fast repeated plays never pile up.
    QMetaObject::invokeMethod(effect_, "stop");
    QMetaObject::invokeMethod(effect_, "play");
}

} // namespace gui
