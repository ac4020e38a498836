#include "gui/library.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>
#include <QStringList>

#include <map>
#include <memory>

namespace gui {

void* resolveExport(const QString& libraryPath, const char* exportName)
{
    // Kept for the life of the process: functions already handed out must
    // stay valid, and the program loads only a library or two.
    static std::map<QString, std::unique_ptr<QLibrary>> loaded;

    if (libraryPath.isEmpty())
        return nullptr;
    // An absolute path makes QLibrary try the name exactly as given first.
    const QString path = QFileInfo(libraryPath).absoluteFilePath();
    auto it = loaded.find(path);
    if (it == loaded.end()) {
        auto library = std::make_unique<QLibrary>(path);
        if (!library->load())
            return nullptr; // tried again on the next call: the file may have appeared
        it = loaded.emplace(path, std::move(library)).first;
    }
    return reinterpret_cast<void*>(it->second->resolve(exportName));
}

void* resolveModuleExport(const QString& buildPath, const char* exportName)
{
    const QString name = QFileInfo(buildPath).fileName();
    const QStringList candidates{
        QDir(QCoreApplication::applicationDirPath()).filePath(name),
        QDir(QStringLiteral(VORLIX_SYSTEM_DIRECTORY)).filePath(name),
        buildPath,
    };
    for (const QString& path : candidates) {
        if (!QFileInfo::exists(path))
            continue;
        if (void* found = resolveExport(path, exportName))
            return found;
    }
    return nullptr;
}

} // namespace gui
