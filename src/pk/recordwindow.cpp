#include "pk/recordwindow.h"

#include "gui/controls.h"
#include "gui/messagebox.h"
#include "pk/roundrecord.h"

#include <QDir>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QMessageBox>
#include <QPushButton>
#include <QStandardPaths>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

QString askExportPath(QWidget* parent)
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return QFileDialog::getSaveFileName(parent, QStringLiteral("导出 PK 记录"),
                                        QDir(folder).filePath(QStringLiteral("PK记录.csv")),
                                        QStringLiteral("CSV 文件 (*.csv)"));
}

void tell(const QString& text, int icon)
{
    gui::messageBox(gui::encode(text), icon, gui::encode(QStringLiteral("PK 记录")));
}

} // namespace

RecordWindow::RecordWindow(RoundRecord& record, AskPath askPath, QWidget* parent)
    : QWidget(parent, Qt::Window)
    , record_(record)
    , askPath_(askPath ? std::move(askPath) : AskPath(askExportPath))
    , list_(new QTreeWidget(this))
{
    setObjectName(QStringLiteral("pkRecordWindow"));
    setWindowTitle(QStringLiteral("PK 记录"));
    list_->setObjectName(QStringLiteral("pkRecordList"));
    list_->setRootIsDecorated(false);
    list_->setUniformRowHeights(true);
    list_->setHeaderLabels(RoundRecord::headings());
    list_->header()->setSectionResizeMode(QHeaderView::ResizeToContents);

    auto* exportButton = new QPushButton(QStringLiteral("导出…"), this);
    exportButton->setObjectName(QStringLiteral("pkExport"));
    auto* clearButton = new QPushButton(QStringLiteral("清空记录"), this);
    clearButton->setObjectName(QStringLiteral("pkClear"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(exportButton);
    buttons->addWidget(clearButton);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(list_);
    layout->addLayout(buttons);
    resize(720, 320);

    connect(exportButton, &QPushButton::clicked, this, [this] { exportClicked(); });
    connect(clearButton, &QPushButton::clicked, this, [this] { clearClicked(); });
    refresh();
}

void RecordWindow::refresh()
{
    list_->clear();
    const QList<RoundLine>& lines = record_.lines();
    QList<QTreeWidgetItem*> items;
    for (auto line = lines.crbegin(); line != lines.crend(); ++line) {
        items.append(new QTreeWidgetItem(QStringList{line->start, line->end, line->length, line->lollipopName,
                                                     line->duckName, line->lollipopTotal, line->duckTotal,
                                                     line->winner}));
    }
    list_->addTopLevelItems(items);
}

void RecordWindow::exportClicked()
{
    const QString path = askPath_(this);
    if (path.isEmpty())
        return;
    if (!record_.exportTo(path))
        tell(QStringLiteral("无法写入 %1。").arg(QDir::toNativeSeparators(path)), gui::ErrorIcon);
}

void RecordWindow::clearClicked()
{
    QMessageBox box(QMessageBox::Question, QStringLiteral("PK 记录"), QStringLiteral("清空全部 PK 记录？清空后无法恢复。"));
    QPushButton* clear = box.addButton(QStringLiteral("清空"), QMessageBox::AcceptRole);
    box.addButton(QStringLiteral("取消"), QMessageBox::RejectRole);
    box.setDefaultButton(qobject_cast<QPushButton*>(box.buttons().last()));
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
    if (box.clickedButton() != clear)
        return;
    if (!record_.clear())
        tell(QStringLiteral("PK 记录无法写入 %1。").arg(QDir::toNativeSeparators(record_.file())), gui::ErrorIcon);
    refresh();
}
