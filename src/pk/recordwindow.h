#pragma once
// "PK 记录": the ended rounds, newest first, with "导出…" (a CSV file the host
// picks) and "清空记录" (after a confirmation).
#include <QWidget>

#include <functional>

class QTreeWidget;
class RoundRecord;

class RecordWindow : public QWidget {
public:
    // Asks the host where to export; empty when cancelled.
    using AskPath = std::function<QString(QWidget* parent)>;

    // record outlives the window; askPath defaults to a file dialog.
    explicit RecordWindow(RoundRecord& record, AskPath askPath = {}, QWidget* parent = nullptr);

    // Reads the record again (after a round ended).
    void refresh();

private:
    void exportClicked();
    void clearClicked();

    RoundRecord& record_;
    AskPath askPath_;
    QTreeWidget* list_;
};
