#include "overlay/overlay.h"

#include "gui/library.h"

#include <QCoreApplication>
#include <QDir>
#include <QStringList>

namespace overlay {

std::unique_ptr<Overlay> makeOverlay()
{
    using Make = Overlay* (*)();
    const QString file = QStringLiteral(VORLIX_OVERLAY_MODULE_NAME);
    const QStringList candidates{
        QDir(QCoreApplication::applicationDirPath()).filePath(file),
        QDir(QStringLiteral(VORLIX_OVERLAY_INSTALL_DIRECTORY)).filePath(file),
        // The build tree, for the tests.
        QStringLiteral(VORLIX_OVERLAY_BUILD_MODULE),
    };
    for (const QString& path : candidates) {
        if (auto make = reinterpret_cast<Make>(gui::resolveExport(path, "vorlix_make_overlay")))
            return std::unique_ptr<Overlay>(make());
    }
    return nullptr;
}

} // namespace overlay
