#pragma once
// Keys for the twelve quick-add buttons (tally::quickAdds): each key clicks
// its button, so it reaches the same handler. By default Ctrl+Alt+1 … 6 for
// the "棒棒糖队" amounts 10, 33, 66, 199, 521, 1314 and Ctrl+Alt+Shift+1 … 6
// for the "小黄鸭队"; the program's settings file may name other keys per
// button (an empty text turns one off). Each key works in the main window and, where the
// platform allows, globally; keys another program holds and entries that name
// no key are reported together in one message that blocks nothing, and the
// rest still work. A set of held keys is told once; the settings remember it.
#include <QKeySequence>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

class QWidget;
namespace gui { class AppSettings; class KeySet; }

class QuickAddShortcuts {
public:
    // Registers a key to run an action wherever the focus is; false when refused.
    using GlobalRegistrar = std::function<bool(QKeyCombination, std::function<void()>)>;

    // mainWindow holds the buttons and outlives this object.
    explicit QuickAddShortcuts(QWidget& mainWindow);
    ~QuickAddShortcuts();

    // The keys each setting names, one line per button, for the command line's help.
    static QString keysInForce(const gui::AppSettings& settings);

    // Reads the table from settings, makes the window's shortcuts and
    // registers the global ones through global (by default the platform's),
    // then reports what failed (a set of held keys told before is only
    // logged). Run once, after the window is shown.
    void start(gui::AppSettings& settings, GlobalRegistrar global = {});

    // The keys in force, by button name, after start().
    QKeySequence keysOf(const QString& button) const;
    // The message start() logged, empty when all went well.
    const QString& report() const { return report_; }

private:
    QWidget& mainWindow_;
    std::unique_ptr<gui::KeySet> keys_;
    std::vector<std::pair<QString, QKeySequence>> inForce_;
    QString report_;
};
