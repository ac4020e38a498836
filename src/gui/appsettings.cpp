#include "gui/appsettings.h"

#include "gui/program.h"
#include "gui/savefile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>

namespace gui {

namespace {

// A settings file is a few lines; anything far larger is not one of ours.
constexpr qint64 maxFileSize = 1 << 20;

} // namespace

AppSettings::AppSettings(QString file)
    : file_(std::move(file))
{
}

QString AppSettings::defaultFile()
{
    return QDir(configDirectory()).filePath("settings.json");
}

void AppSettings::load() const
{
    loaded_ = true;
    QFile in(file_);
    if (!in.open(QIODevice::ReadOnly) || in.size() > maxFileSize)
        return;
    const QJsonDocument document = QJsonDocument::fromJson(in.readAll());
    if (!document.isObject())
        return;
    const QJsonObject object = document.object();
    for (auto it = object.begin(); it != object.end(); ++it) {
        // Only texts are ours; a value of another kind was not written here.
        if (it.value().isString())
            values_.insert(it.key(), it.value().toString());
    }
}

QString AppSettings::value(const QString& key, const QString& fallback) const
{
    if (!loaded_)
        load();
    return values_.value(key, fallback);
}

bool AppSettings::setValue(const QString& key, const QString& value)
{
    // Read afresh: another part of the program may have written its own
    // keys since, and they must stay.
    values_.clear();
    load();
    values_.insert(key, value);

    QJsonObject object;
    for (auto it = values_.cbegin(); it != values_.cend(); ++it)
        object.insert(it.key(), it.value());
    if (!QDir().mkpath(QFileInfo(file_).absolutePath()))
        return false;
    const QByteArray bytes = QJsonDocument(object).toJson(QJsonDocument::Indented);
    return saveFile(file_, [&](QIODevice& out) { return out.write(bytes) == bytes.size(); });
}

} // namespace gui
