#include "app/quickaddshortcuts.h"

#include "core/quickadds.h"
#include "gui/appsettings.h"
#include "gui/controls.h"
#include "gui/keyset.h"

#include <QDir>
#include <QPointer>
#include <QPushButton>

#include <cstdio>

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

namespace {

// The settings key that remembers which held keys the host was told about.
const QString toldHeldKeys = QStringLiteral("quickAddHeldKeysTold");

// The keys a quick add's setting names: none when the entry is empty, and an
// unreadable entry as the text it holds.
struct Setting {
    QString key; // the settings file's entry, e.g. "quickAddLollipop10"
    QString text;
    QKeySequence keys;
    bool readable = true;
};

Setting settingOf(const tally::QuickAdd& add, const gui::AppSettings& settings)
{
    const QString key = QString::fromLatin1(add.settingsKey.data(), qsizetype(add.settingsKey.size()));
    const QString defaultKeys = QString::fromLatin1(add.defaultKeys.data(), qsizetype(add.defaultKeys.size()));
    Setting setting{key, settings.value(key, defaultKeys).trimmed(), {}};
    if (setting.text.isEmpty())
        return setting;
    setting.keys = gui::keyOfSetting(setting.text);
    setting.readable = !setting.keys.isEmpty();
    return setting;
}

} // namespace

QString QuickAddShortcuts::keysInForce(const gui::AppSettings& settings)
{
    QString lines = QStringLiteral("Quick-add keys (change them in %1):\n").arg(QDir::toNativeSeparators(settings.file()));
    for (const tally::QuickAdd& add : tally::quickAdds) {
        const Setting setting = settingOf(add, settings);
        const QString keys = setting.text.isEmpty() ? QStringLiteral("off")
                             : setting.readable   ? setting.keys.toString(QKeySequence::PortableText)
                                                  : QStringLiteral("off, \"%1\" is no key").arg(setting.text);
        lines += QStringLiteral("  %1 %2\n").arg(setting.key, -20).arg(keys);
    }
    return lines;
}

void QuickAddShortcuts::start(gui::AppSettings& settings, GlobalRegistrar global)
{
    keys_ = std::make_unique<gui::KeySet>(mainWindow_, std::move(global));
    inForce_.clear();
    if (!keys_->global()) {
        std::fprintf(stderr, "Vorlix: this desktop offers no global shortcuts; the quick-add keys work in the main window only\n");
    }

    QStringList unreadable;
    for (const tally::QuickAdd& add : tally::quickAdds) {
        const QString buttonName = QString::fromUtf16(add.button.data(), qsizetype(add.button.size()));
        auto* button = mainWindow_.findChild<QPushButton*>(buttonName);
        const Setting setting = settingOf(add, settings);
        if (!button) {
            std::fprintf(stderr, "Vorlix: no button %s for %s\n", qPrintable(buttonName), qPrintable(setting.key));
            continue;
        }
        if (setting.text.isEmpty())
            continue;
        if (!setting.readable) {
            unreadable << QStringLiteral("%1 = \"%2\"").arg(setting.key, setting.text);
            continue;
        }
        const QPointer<QPushButton> target = button;
        keys_->add(setting.keys[0], button, [target] {
            if (target)
                target->click();
        });
        inForce_.emplace_back(buttonName, setting.keys);
    }

    QStringList lines;
    const QStringList& held = keys_->held();
    if (!held.isEmpty())
        lines << QStringLiteral("这些快捷键已被其他程序占用，Vorlix 用不了：%1。其余快捷键照常可用。").arg(held.join(QStringLiteral("、")));
    if (!unreadable.isEmpty())
        lines << QStringLiteral("这些快捷键设置无法识别，已忽略：%1。").arg(unreadable.join(QStringLiteral("、")));
    if (!lines.isEmpty()) {
        lines << QStringLiteral("要换用别的键，请在设置文件 %1 中修改，例如 \"quickAddLollipop10\": \"F9\"；"
                                "vorlix --help 列出正在使用的快捷键。")
                     .arg(QDir::toNativeSeparators(settings.file()));
    }
    report_ = lines.join('\n');
    keys_->tell(settings, toldHeldKeys, report_, !unreadable.isEmpty());
}
