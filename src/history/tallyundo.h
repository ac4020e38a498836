#pragma once
// Undo and redo of the tally's steps: quick and custom adds, the reset, the
// team labels and what the host types into a total or a member list (one
// step per edit: typing in one box stays one step until the focus leaves it
// or Enter is pressed). The gap's own refresh is no step. Ctrl+Z undoes,
// Ctrl+Shift+Z and Ctrl+Y redo in the main window, except inside a text box,
// which keeps its own text undo; "撤销" and "重做" also stand after a separator
// in the main window's right-click menu and in the tray menu.
#include "core/tallymodel.h"
#include "core/undohistory.h"

#include <initializer_list>

class QAction;
class QMenu;
class QWidget;

class TallyUndo {
public:
    // The tally and both menus outlive this object. typedBoxes are the boxes
    // the host types the tally into (the totals and the member lists): an edit
    // in one ends when the focus leaves it or Enter is pressed.
    TallyUndo(QWidget& mainWindow, std::initializer_list<QWidget*> typedBoxes, tally::Model& tally, QMenu& trayMenu);

    void undo();
    void redo();
    bool canUndo() const { return history_.canUndo(); }
    bool canRedo() const { return history_.canRedo(); }

    QAction& undoAction() { return *undoAction_; }
    QAction& redoAction() { return *redoAction_; }

private:
    void setupShortcuts(QWidget& mainWindow);
    void setupEditEnds(std::initializer_list<QWidget*> typedBoxes);
    void changed(const TallyState& now, tally::Change kind);
    void show(const std::optional<TallyState>& state);
    void updateActions();

    tally::Model& tally_;
    UndoHistory<TallyState> history_;
    tally::Model::Listening listening_;
    QAction* undoAction_;
    QAction* redoAction_;
    // Set while undo or redo writes the controls, whose change is no new step.
    bool showing_ = false;
};
