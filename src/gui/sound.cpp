#include "gui/sound.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>

namespace gui {

namespace {

using MakeEffect = QObject* (*)(QObject* parent, const char* url);

// The player module: beside the program, in the installed library folder, or
// where the build left it.
MakeEffect loadPlayerModule()
{
    const QString name = QFileInfo(QStringLiteral(VORLIX_SOUND_MODULE)).fileName();
    const QStringList candidates{
        QDir(QCoreApplication::applicationDirPath()).filePath(name),
        QDir(QStringLiteral(VORLIX_SYSTEM_DIRECTORY)).filePath(name),
        QStringLiteral(VORLIX_SOUND_MODULE),
    };
    for (const QString& path : candidates) {
        if (!QFileInfo::exists(path))
            continue;
        QLibrary module(path);
        if (auto make = reinterpret_cast<MakeEffect>(module.resolve("vorlixSoundEffect")))
            return make;
    }
    return nullptr;
}

} // namespace

Sound::Sound(QString resource, QObject* parent)
    : QObject(parent), resource_(std::move(resource))
{
}

void Sound::play()
{
    if (!tried_) {
        tried_ = true;
        if (MakeEffect make = loadPlayerModule())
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
