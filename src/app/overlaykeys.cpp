#include "app/overlaykeys.h"

#include "gui/keyset.h"

#include <QAction>

OverlayKeys::OverlayKeys(QWidget& mainWindow, QAction& hide, QAction& swap)
    : mainWindow_(mainWindow), hide_(hide), swap_(swap)
{
}

OverlayKeys::~OverlayKeys() = default;

void OverlayKeys::release()
{
    keys_.reset();
}

QString OverlayKeys::hold(const QKeySequence& hide, const QKeySequence& swap)
{
    release();
    keys_ = std::make_unique<gui::KeySet>(mainWindow_);
    const std::pair<const QKeySequence*, QAction*> bindings[] = {{&hide, &hide_}, {&swap, &swap_}};
    for (const auto& [keys, action] : bindings) {
        if (!keys->isEmpty())
            keys_->add((*keys)[0], action, [action] { action->trigger(); });
    }
    if (keys_->held().isEmpty())
        return {};
    return QStringLiteral("这些快捷键已被其他程序占用，只在主窗口里可用：%1").arg(keys_->held().join(QStringLiteral("、")));
}
