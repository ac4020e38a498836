#include "gui/aboutbox.h"

#include "gui/controls.h"
#include "gui/messagebox.h"

#include <QApplication>
#include <QMessageBox>

namespace gui {

void aboutBox(std::string_view application, std::string_view additional)
{
    const QString name = decode(application);
    QMessageBox box(QMessageBox::NoIcon, QString::fromUtf8("关于 ") + name, name, QMessageBox::NoButton, nullptr);
    box.setTextFormat(Qt::PlainText);
    // Like the system's own about box, a line under the application's texts
    // names the program and its version.
    QString informative = decode(additional);
    if (!QCoreApplication::applicationVersion().isEmpty())
        informative += QStringLiteral("\n\nVorlix ") + QCoreApplication::applicationVersion();
    box.setInformativeText(informative);
    if (!qApp->windowIcon().isNull())
        box.setIconPixmap(qApp->windowIcon().pixmap(48, 48));
    runOwnerless(box);
}

} // namespace gui
