#pragma once
// A set of the program's keys: each works in its window and, where the
// platform allows, wherever the focus is. A key another program holds still
// works in the window; the set names such keys, so the host can be told.
#include <QKeySequence>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

class QObject;
class QShortcut;
class QWidget;

namespace gui {

class AppSettings;
class GlobalShortcuts;

// The one key a settings entry names, with its modifiers; empty when the
// text names none, or a chord ("Ctrl+K, Ctrl+1"), which has no global form.
QKeySequence keyOfSetting(const QString& text);

class KeySet {
public:
    // Registers a key to run an action wherever the focus is; false when refused.
    using GlobalRegistrar = std::function<bool(QKeyCombination, std::function<void()>)>;

    // window outlives the set. The keys outside the window go through
    // global; by default the platform's, none where it offers none.
    explicit KeySet(QWidget& window, GlobalRegistrar global = {});
    // Lets go of every key.
    ~KeySet();
    KeySet(const KeySet&) = delete;
    KeySet& operator=(const KeySet&) = delete;

    // Whether the keys can work outside the window here.
    bool global() const { return bool(global_); }

    // key runs action, in the window while context lives, and globally.
    void add(QKeyCombination key, const QObject* context, std::function<void()> action);

    // The keys added that another program holds, as the host writes them,
    // in the order added.
    const QStringList& held() const { return held_; }

    // The trouble with the set in the host's words, logged every time: in a
    // box that blocks nothing as well when some entries are unreadable, or
    // when the held keys are a set the host was not told before (told
    // remembers the last set in settings). A desktop that keeps keys for
    // itself (icewm's workspaces) would otherwise greet the host at every
    // start. Nothing when text is empty; the set is remembered all the same.
    void tell(AppSettings& settings, const QString& told, const QString& text, bool unreadable) const;

private:
    QWidget& window_;
    std::unique_ptr<GlobalShortcuts> platform_;
    GlobalRegistrar global_;
    std::vector<QPointer<QShortcut>> shortcuts_;
    QStringList held_;
};

} // namespace gui
