#include "app/quickaddshortcuts.h"

#include "core/quickadds.h"
#include "gui/appsettings.h"
#include "gui/controls.h"
#include "gui/globalshortcut.h"
#include "gui/messagebox.h"

#include <QDir>
#include <QPointer>
#include <QPushButton>
#include <QShortcut>

#include <cstdio>

struct QuickAddShortcuts::Platform {
    gui::GlobalShortcuts shortcuts;
};

QuickAddShortcuts::QuickAddShortcuts(QWidget& mainWindow)
    : mainWindow_(mainWindow)
{
}

QuickAddShortcuts::~QuickAddShortcuts() = default;

QKeySequence QuickAddShortcuts::keysOf(const QString& button) const
{
    for (const auto& [name, keys] : inForce_) {
        if (name == button)
            return keys;
    }
    return {};
}

void QuickAddShortcuts::start(const gui::AppSettings& settings, GlobalRegistrar global)
{
    if (!global && gui::GlobalShortcuts::available()) {
        platform_ = std::make_unique<Platform>();
        global = [this](QKeyCombination key, std::function<void()> action) {
            return platform_->shortcuts.add(key, std::move(action));
        };
    }
    if (!global) {
        std::fprintf(stderr, "Vorlix: this desktop offers no global shortcuts; the quick-add keys work in the main window only\n");
    }

    QStringList held;
    QStringList unreadable;
    for (const tally::QuickAdd& add : tally::quickAdds) {
        const QString settingsKey = QString::fromLatin1(add.settingsKey.data(), qsizetype(add.settingsKey.size()));
        const QString buttonName = QString::fromUtf16(add.button.data(), qsizetype(add.button.size()));
        auto* button = mainWindow_.findChild<QPushButton*>(buttonName);
        if (!button) {
            std::fprintf(stderr, "Vorlix: no button %s for %s\n", qPrintable(buttonName), qPrintable(settingsKey));
            continue;
        }
        const QString text = settings.value(settingsKey, QString::fromLatin1(add.defaultKeys.data(), qsizetype(add.defaultKeys.size()))).trimmed();
        if (text.isEmpty())
            continue;
        const QKeySequence keys = QKeySequence::fromString(text, QKeySequence::PortableText);
        // One key with its modifiers; "Ctrl+K, Ctrl+1" chords have no global form.
        if (keys.count() != 1 || keys[0].key() == Qt::Key_unknown) {
            unreadable << QStringLiteral("%1 = \"%2\"").arg(settingsKey, text);
            continue;
        }
        const QPointer<QPushButton> target = button;
        const auto click = [target] {
            if (target)
                target->click();
        };
        auto* shortcut = new QShortcut(keys, &mainWindow_);
        QObject::connect(shortcut, &QShortcut::activated, button, click);
        if (global && !global(keys[0], click))
            held << keys.toString(QKeySequence::NativeText);
        inForce_.emplace_back(buttonName, keys);
    }

    QStringList lines;
    if (!held.isEmpty())
        lines << QStringLiteral("这些快捷键已被其他程序占用，Vorlix 用不了：%1。其余快捷键照常可用。").arg(held.join(QStringLiteral("、")));
    if (!unreadable.isEmpty())
        lines << QStringLiteral("这些快捷键设置无法识别，已忽略：%1。").arg(unreadable.join(QStringLiteral("、")));
    if (lines.isEmpty())
        return;
    lines << QStringLiteral("快捷键可在设置文件 %1 中更改。").arg(QDir::toNativeSeparators(settings.file()));
    report_ = lines.join('\n');
    std::fprintf(stderr, "Vorlix: %s\n", report_.toUtf8().constData());
    gui::messageBox(gui::encode(report_), gui::InformationIcon, gui::encode(QStringLiteral("Vorlix")));
}
