#include "gui/ini.h"

#include "core/profile.h"
#include "gui/savefile.h"

#include <QFile>

#include <optional>

namespace gui {

namespace {

std::optional<std::string> readFile(const QString& path)
{
    QFile file(path);
    if (!file.exists())
        return std::string();
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return std::nullopt;
    return std::string(bytes.constData(), std::size_t(bytes.size()));
}

} // namespace

std::string readIni(const QString& file, std::string_view section, std::string_view key)
{
    const auto content = readFile(file);
    return content ? profile::readValue(*content, section, key) : std::string();
}

bool writeIni(const QString& file, std::string_view section, std::string_view key, std::string_view value)
{
    const auto content = readFile(file);
    if (!content)
        return false; // never replace a file that could not be read
    const auto out = profile::withValue(*content, section, key, value);
    // Never written in place: a crash must not leave half a file.
    return out && saveFile(file, [&](QIODevice& save) { return save.write(out->data(), qint64(out->size())) == qint64(out->size()); });
}

} // namespace gui
