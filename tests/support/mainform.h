#pragma once
// What several test programs share: the real main form, control lookup by
// name, and answering modal windows the way the host would.
#include "ui_mainwindow.h"

#include <QString>
#include <QWidget>

namespace support {

// The main window's controls as its form builds them, on a plain widget with
// no subsystem attached and no panel. A base or first member, so a subsystem
// under test can be constructed on its controls.
struct MainForm {
    MainForm() { ui.setupUi(&window); }

    QWidget window;
    Ui::MainWindow ui;
};

// The control named name under parent; ends the test program when there is
// none, since every later check would only fail on a null pointer.
template <class T = QWidget>
T* control(const QWidget* parent, const QString& name)
{
    T* found = parent->findChild<T*>(name);
    if (!found)
        qFatal("no control %s", qPrintable(name));
    return found;
}

} // namespace support
