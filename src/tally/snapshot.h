#pragma once
// "猫眼快照": saves a picture of the main window as shown on the user's
// desktop, numbered by the snapshots of this run.
#include <cstdint>

class QPushButton;
class QWidget;

class Snapshot {
public:
    // 按钮18 takes the snapshot.
    Snapshot(QWidget& mainWindow, QPushButton& 按钮18);

    void 按钮18_clicked();

    // The number of the last snapshot of this run, raised before each save.
    std::int32_t counter() const { return counter_; }

private:
    QWidget& mainWindow_;
    std::int32_t counter_ = 0;
};
