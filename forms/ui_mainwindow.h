#pragma once
// The main window's controls in one struct, so each keeps its name (ui.按钮20,
// ui.滑块条1), from two forms: mainwindowform.ui, what the window shows at
// start, and mainwindowpanels.ui, the overlay panels that stay hidden until
// the settings panel first opens. Building those later keeps their 80
// controls out of the start-up.
#include "ui_mainwindowform.h"
#include "ui_mainwindowpanels.h"

#include <QWidget>

#include <initializer_list>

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
    // controls, as they were when one form held them.
    void setupPanels(QWidget* window)
    {
        QWidget holder;
        holder.setFont(window->font());
        MainWindowPanels::setupUi(&holder);
        for (QWidget* panel : std::initializer_list<QWidget*>{选择夹1, 选择夹2, 选择夹3, 选择夹4, 分组框19})
            panel->setParent(window);
    }

    bool panelsBuilt() const { return 选择夹1 != nullptr; }
};

} // namespace Ui
