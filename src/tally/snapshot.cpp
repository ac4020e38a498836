#include "tally/snapshot.h"

#include "core/text.h"
#include "gui/controls.h"
#include "gui/messagebox.h"
#include "gui/snapshot.h"

#include <QDir>
#include <QPushButton>

namespace {

// The button's caption: the name of every snapshot file and of its error box.
constexpr char16_t snapshotName[] = u"猫眼快照";

// The file of snapshot number n in folder.
QString snapshotFile(const QString& folder, std::int32_t n)
{
    return QDir(folder).filePath(QString::fromUtf16(snapshotName) + gui::decode(text::ofWhole(n)) + QStringLiteral(".bmp"));
}

} // namespace

Snapshot::Snapshot(QWidget& mainWindow, QPushButton& 按钮18)
    : mainWindow_(mainWindow)
{
    QObject::connect(&按钮18, &QPushButton::clicked, &按钮18, [this] { 按钮18_clicked(); });
}

void Snapshot::按钮18_clicked()
{
    const QImage picture = gui::grabAsShown(&mainWindow_);
    // Counted even when the write fails, so numbers are never reused in a run.
    ++counter_;
    const QString file = snapshotFile(gui::desktopFolder(), counter_);
    if (!gui::saveBmp(picture, file)) {
        gui::messageBox(gui::bytes(u"猫眼快照未能保存到文件：\n") + gui::encode(QDir::toNativeSeparators(file)),
                        gui::ErrorIcon, gui::bytes(snapshotName));
    }
}
