#include "games/guessinglimitfile.h"

#include "gui/ini.h"

#include <QDir>

namespace guessing {

QString limitFile(const QString& runDirectory)
{
    return QDir(runDirectory).filePath(QStringLiteral("gameset203345.ini"));
}

std::string readLimit(const QString& file)
{
    return gui::readIni(file, "set", "guess");
}

bool saveLimit(const QString& file, std::string_view typed)
{
    return gui::writeIni(file, "set", "guess", typed);
}

} // namespace guessing
