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
    box.setInformativeText(decode(additional));
    if (!qApp->windowIcon().isNull())
        box.setIconPixmap(qApp->windowIcon().pixmap(48, 48));
    runOwnerless(box);
}

} // namespace gui
