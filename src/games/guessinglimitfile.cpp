#include "games/guessinglimitfile.h"

#include "gui/ini.h"

#include <QDir>
#include <QFileInfo>

namespace guessing {

QString limitFile(const QString& folder)
{
    return QDir(folder).filePath(QStringLiteral("gameset203345.ini"));
}

std::string readLimit(const QString& file)
{
    return gui::readIni(file, "set", "guess");
}

bool saveLimit(const QString& file, std::string_view typed)
{
    return gui::writeIni(file, "set", "guess", typed);
}

LimitFile::LimitFile(QString runDirectory, QString configDirectory, bool runIsSystemFolder)
    : besideProgram_(limitFile(runDirectory))
    , inConfig_(limitFile(configDirectory))
    , runIsSystemFolder_(runIsSystemFolder)
{
}

QString LimitFile::path() const
{
    // A folder of that name counts too: it is read as empty and refuses the save.
    if (QFileInfo::exists(besideProgram_))
        return besideProgram_;
    if (runIsSystemFolder_ || QFileInfo::exists(inConfig_))
        return inConfig_;
    return besideProgram_;
}

std::string LimitFile::read() const
{
    return readLimit(path());
}

bool LimitFile::save(std::string_view typed) const
{
    const QString file = path();
    if (file == besideProgram_) {
        if (saveLimit(file, typed))
            return true;
        // Only a new file moves on: one that is there stays the limit's file.
        if (QFileInfo::exists(besideProgram_))
            return false;
    }
    return QDir().mkpath(QFileInfo(inConfig_).absolutePath()) && saveLimit(inConfig_, typed);
}

} // namespace guessing
