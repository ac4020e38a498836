#include "gui/savefile.h"

#include <QSaveFile>

namespace gui {

bool saveFile(const QString& path, const std::function<bool(QIODevice&)>& write, DirectWrite direct)
{
    QSaveFile file(path);
    file.setDirectWriteFallback(direct == DirectWrite::WhenFolderForbidsNewFiles);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    if (!write(file)) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

} // namespace gui
