#pragma once
// The window of "允许其他程序控制…": the switch, the address, the token
// (hidden, with "复制" and "重新生成") and ready examples to copy.
#include <QWidget>

class QCheckBox;
class QLineEdit;
class RemoteControl;

class RemoteControlWindow : public QWidget {
public:
    RemoteControlWindow(RemoteControl& control, QWidget* parent);

    // Shows the switch, the address and the examples as they are now.
    void refresh();

private:
    void switched(bool on);
    void regenerate();
    // A read-only line and its "复制" button on a new row of the grid.
    QLineEdit* addCopyableRow(class QGridLayout& grid, const QString& caption, const QString& name);

    RemoteControl& control_;
    QCheckBox* switch_;
    QLineEdit* address_;
    QLineEdit* token_;
    QList<QLineEdit*> examples_;
};
