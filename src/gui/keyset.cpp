/*
 * Reads single keys from settings text and registers each key both as a window shortcut and,
 * through a registrar, as a global key. Keys the registrar refuses are gathered in held_ in their
 * native text. tell reports them and stores the set last reported under the given settings entry,
 * so an unchanged set raises no box again.
 */
#include "gui/keyset.h"

#include "gui/appsettings.h"
#include "gui/controls.h"
#include "gui/globalshortcut.h"
#include "gui/messagebox.h"

#include <QShortcut>
#include <QWidget>

#include <cstdio>

namespace gui {

QKeySequence keyOfSetting(const QString& text)
{
    // Count 1 rules out both empty text and a chord.
    const QKeySequence keys = QKeySequence::fromString(text.trimmed(), QKeySequence::PortableText);
    if (keys.count() != 1 || keys[0].key() == Qt::Key_unknown)
        return {};
    return keys;
}

KeySet::KeySet(QWidget& window, GlobalRegistrar global)
    : window_(window)
    , global_(std::move(global))
{
    // platform_ is owned by the set, so the captured this stays valid while global_ can be called.
    if (!global_ && GlobalShortcuts::available()) {
        platform_ = std::make_unique<GlobalShortcuts>();
        global_ = [this](QKeyCombination key, std::function<void()> action) {
            return platform_->add(key, std::move(action));
        };
    }
}

KeySet::~KeySet()
{
    // The QPointer reads null for a shortcut already deleted with the window; deleting a null
    // pointer does nothing.
    for (const QPointer<QShortcut>& shortcut : shortcuts_)
        delete shortcut.data();
}

void KeySet::add(QKeyCombination key, const QObject* context, std::function<void()> action)
{
    auto* shortcut = new QShortcut(QKeySequence(key), &window_);
    // Tying the connection to context stops the action once context is destroyed.
    QObject::connect(shortcut, &QShortcut::activated, context, action);
    shortcuts_.emplace_back(shortcut);
    // action is moved only after connect has taken its own copy.
    if (global_ && !global_(key, std::move(action)))
        held_ << QKeySequence(key).toString(QKeySequence::NativeText);
}

void KeySet::tell(AppSettings& settings, const QString& told, const QString& text, bool unreadable) const
{
    const QString heldSet = held_.join(QStringLiteral(", "));
    // An empty held list joins to an empty string, so having no held keys is also a set that gets
    // compared and stored.
    const bool heldSetIsNew = settings.value(told) != heldSet;
    if (heldSetIsNew)
        settings.setValue(told, heldSet);
    if (text.isEmpty())
        return;
    std::fprintf(stderr, "Vorlix: %s\n", text.toUtf8().constData());
    // The box appears only for a new, non-empty held set or unreadable entries; the log line is
    // written every time.
    if ((!held_.isEmpty() && heldSetIsNew) || unreadable)
        showMessage(encode(text), InformationIcon, encode(QStringLiteral("Vorlix")));
}

} // namespace gui
