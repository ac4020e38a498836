#pragma once
// The main window's controls in one struct, so each keeps its name (ui.按钮20,
// ui.滑块条1), from two forms: mainwindowform.ui, what the window shows at
// start, and mainwindowpanels.ui, the overlay panels that stay hidden until
// the settings panel first opens. Building those later keeps their 80
// controls out of the start-up.
#include "ui_mainwindowform.h"
#include "ui_mainwindowpanels.h"

#include <QWidget>

namespace Ui {

class MainWindow : public MainWindowForm, public MainWindowPanels {
public:
    // Every control pointer null until its part is built.
    MainWindow() : MainWindowForm(), MainWindowPanels() {}

    // Both parts at once.
    void setupUi(QWidget* window)
    {
        setupForm(window);
        setupPanels(window);
    }

    void setupForm(QWidget* window) { MainWindowForm::setupUi(window); }

    // The panels become the window's last children, above all of the form's
    // controls, as they were when one form held them, in the form's order.
    // Every one moves: what stayed would end with the holder.
    void setupPanels(QWidget* window)
    {
        QWidget holder;
        holder.setFont(window->font());
        MainWindowPanels::setupUi(&holder);
        for (QWidget* panel : holder.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            panel->setParent(window);
    }

    bool panelsBuilt() const { return 选择夹1 != nullptr; }
};

} // namespace Ui
