/*
 * Builds ownerless message boxes from byte strings run through decode, each with one "确定" accept
 * button and WA_QuitOnClose cleared. messageBox and runOwnerless block in exec; showMessage shows
 * a heap box that deletes itself when closed.
 */
#include "gui/messagebox.h"

#include "gui/controls.h"

#include <QMessageBox>

namespace gui {

namespace {

QMessageBox::Icon iconOf(int flags)
{
    // Only the icon bits count, so any other bits in flags are ignored. For example, 48 | 1 gives
    // 48, a Warning; any other icon value gives NoIcon.
    switch (flags & 0xF0) {
    case ErrorIcon: return QMessageBox::Critical;
    case QuestionIcon: return QMessageBox::Question;
    case WarningIcon: return QMessageBox::Warning;
    case InformationIcon: return QMessageBox::Information;
    }
    return QMessageBox::NoIcon;
}

} // namespace

void messageBox(std::string_view text, int flags, std::string_view title)
{
    QMessageBox box(iconOf(flags), decode(title), decode(text), QMessageBox::NoButton, nullptr);
    runOwnerless(box);
}

void showMessage(std::string_view text, int flags, std::string_view title)
{
    // Allocated on the heap because it outlives this call; WA_DeleteOnClose frees it when closed.
    auto* box = new QMessageBox(iconOf(flags), decode(title), decode(text), QMessageBox::NoButton, nullptr);
    box->addButton(QString::fromUtf8("确定"), QMessageBox::AcceptRole);
    box->setWindowModality(Qt::NonModal);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setAttribute(Qt::WA_QuitOnClose, false);
    box->show();
}

void runOwnerless(QMessageBox& box)
{
    box.addButton(QString::fromUtf8("确定"), QMessageBox::AcceptRole);
    box.setWindowModality(Qt::ApplicationModal);
    // Shown from the tray while the main window is hidden there, closing a
    // box must not end the program.
    box.setAttribute(Qt::WA_QuitOnClose, false);
    box.exec();
}

} // namespace gui
