#include "app/overlaykeys.h"

#include "gui/globalshortcut.h"

#include <QAction>
#include <QShortcut>
#include <QStringList>
#include <QWidget>

OverlayKeys::OverlayKeys(QWidget& mainWindow, QAction& hide, QAction& swap)
    : mainWindow_(mainWindow), hide_(hide), swap_(swap)
{
}

OverlayKeys::~OverlayKeys()
{
    release();
}

void OverlayKeys::release()
{
    qDeleteAll(shortcuts_);
    shortcuts_.clear();
    global_.reset();
}

QString OverlayKeys::hold(const QKeySequence& hide, const QKeySequence& swap)
{
    release();
    if (gui::GlobalShortcuts::available())
        global_ = std::make_unique<gui::GlobalShortcuts>();
    QStringList held;
    const std::pair<const QKeySequence*, QAction*> bindings[] = {{&hide, &hide_}, {&swap, &swap_}};
    for (const auto& [keys, action] : bindings) {
        if (keys->isEmpty())
            continue;
        const auto press = [action] { action->trigger(); };
        auto* shortcut = new QShortcut(QKeySequence((*keys)[0]), &mainWindow_);
        QObject::connect(shortcut, &QShortcut::activated, action, press);
        shortcuts_.push_back(shortcut);
        if (global_ && !global_->add((*keys)[0], press))
            held << keys->toString(QKeySequence::NativeText);
    }
    if (held.isEmpty())
        return {};
    return QStringLiteral("这些快捷键已被其他程序占用，只在主窗口里可用：%1").arg(held.join(QStringLiteral("、")));
}
