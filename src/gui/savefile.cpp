#include "gui/savefile.h"

#include <QSaveFile>

#include <cerrno>
#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace gui {

namespace {

// Whether the bytes reached the disk; a file system without the call counts as synced.
bool syncedToDisk(QSaveFile& file)
{
#ifdef Q_OS_UNIX
    const int handle = file.handle();
    if (handle < 0)
        return false;
    int result;
    do
        result = ::fsync(handle);
    while (result != 0 && errno == EINTR);
    return result == 0 || errno == EINVAL || errno == EROFS;
#else
    Q_UNUSED(file);
    return true;
#endif
}

// Everything written so far went to the file: QSaveFile keeps a short write in
// its buffer and, when the buffer's flush at commit fails (a full disk), it
// forgets the error and renames the empty file over the old one; so the bytes
// are pushed out, synced and counted here, before anything is renamed.
bool wholeContentWritten(QSaveFile& file)
{
    const qint64 written = file.pos();
    return file.flush() && file.error() == QFileDevice::NoError && syncedToDisk(file) && file.size() == written;
}

} // namespace

bool saveFile(const QString& path, const std::function<bool(QIODevice&)>& write, DirectWrite direct)
{
    QSaveFile file(path);
    file.setDirectWriteFallback(direct == DirectWrite::WhenFolderForbidsNewFiles);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    if (!write(file) || !wholeContentWritten(file)) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

} // namespace gui
