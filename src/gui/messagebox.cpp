#include "gui/messagebox.h"

#include "gui/controls.h"

#include <QMessageBox>

namespace gui {

void messageBox(std::string_view text, int flags, std::string_view title)
{
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    switch (flags & 0xF0) {
    case ErrorIcon: icon = QMessageBox::Critical; break;
    case QuestionIcon: icon = QMessageBox::Question; break;
    case WarningIcon: icon = QMessageBox::Warning; break;
    case InformationIcon: icon = QMessageBox::Information; break;
    }
    QMessageBox box(icon, decode(title), decode(text), QMessageBox::NoButton, nullptr);
    runOwnerless(box);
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
