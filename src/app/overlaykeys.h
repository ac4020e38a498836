#pragma once
// The keys that hide the overlay's content and swap its sides: in the main
// window, and where the platform allows wherever the focus is. Held only while
// the overlay is on, so a host who never uses it keeps those keys for others.
#include <QKeySequence>
#include <QString>

#include <memory>

class QAction;
class QWidget;
namespace gui { class KeySet; }

class OverlayKeys {
public:
    // mainWindow and the actions outlive this object.
    OverlayKeys(QWidget& mainWindow, QAction& hide, QAction& swap);
    ~OverlayKeys();

    // Takes these keys (an empty one is none), letting go of those held
    // before. Returns what went wrong in the host's words, empty when all
    // went well: keys another program holds still work in the main window.
    QString hold(const QKeySequence& hide, const QKeySequence& swap);
    void release();

private:
    QWidget& mainWindow_;
    QAction& hide_;
    QAction& swap_;
    std::unique_ptr<gui::KeySet> keys_;
};
