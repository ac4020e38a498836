#include "app/quickaddshortcuts.h"

#include "gui/appsettings.h"
#include "gui/controls.h"
#include "gui/globalshortcut.h"
#include "gui/messagebox.h"

#include <QDir>
#include <QPushButton>
#include <QShortcut>

#include <cstdio>

struct QuickAddShortcuts::Platform {
    gui::GlobalShortcuts shortcuts;
};

const std::vector<QuickAddShortcuts::Binding>& QuickAddShortcuts::table()
{
    static const std::vector<Binding> bindings = [] {
        const char* amounts[] = {"10", "33", "66", "199", "521", "1314"};
        const int lollipopButtons[] = {2, 3, 4, 5, 6, 7};
        const int duckButtons[] = {9, 10, 11, 12, 13, 14};
        std::vector<Binding> rows;
        for (int i = 0; i < 6; ++i)
            rows.push_back({QStringLiteral("quickAddLollipop") + amounts[i],
                            QStringLiteral("按钮%1").arg(lollipopButtons[i]), QStringLiteral("Ctrl+Alt+%1").arg(i + 1)});
        for (int i = 0; i < 6; ++i)
            rows.push_back({QStringLiteral("quickAddDuck") + amounts[i], QStringLiteral("按钮%1").arg(duckButtons[i]),
                            QStringLiteral("Ctrl+Alt+Shift+%1").arg(i + 1)});
        return rows;
    }();
    return bindings;
}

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

// The keys a binding's setting names: none when the entry is empty, and an
// unreadable entry as the text it holds.
struct Setting {
    QString text;
    QKeySequence keys;
    bool readable = true;
};

Setting settingOf(const QuickAddShortcuts::Binding& binding, const gui::AppSettings& settings)
{
    Setting setting{settings.value(binding.settingsKey, binding.defaultKeys).trimmed(), {}};
    if (setting.text.isEmpty())
        return setting;
    setting.keys = QKeySequence::fromString(setting.text, QKeySequence::PortableText);
    // One key with its modifiers; "Ctrl+K, Ctrl+1" chords have no global form.
    setting.readable = setting.keys.count() == 1 && setting.keys[0].key() != Qt::Key_unknown;
    return setting;
}

} // namespace

QString QuickAddShortcuts::keysInForce(const gui::AppSettings& settings)
{
    QString lines = QStringLiteral("Quick-add keys (change them in %1):\n").arg(QDir::toNativeSeparators(settings.file()));
    for (const Binding& binding : table()) {
        const Setting setting = settingOf(binding, settings);
        const QString keys = setting.text.isEmpty() ? QStringLiteral("off")
                             : setting.readable   ? setting.keys.toString(QKeySequence::PortableText)
                                                  : QStringLiteral("off, \"%1\" is no key").arg(setting.text);
        lines += QStringLiteral("  %1 %2\n").arg(binding.settingsKey, -20).arg(keys);
    }
    return lines;
}

void QuickAddShortcuts::start(gui::AppSettings& settings, GlobalRegistrar global)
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
    for (const Binding& binding : table()) {
        const Setting setting = settingOf(binding, settings);
        if (setting.text.isEmpty())
            continue;
        if (!setting.readable) {
            unreadable << QStringLiteral("%1 = \"%2\"").arg(binding.settingsKey, setting.text);
            continue;
        }
        auto* button = mainWindow_.findChild<QPushButton*>(binding.button);
        const auto click = [button] { button->click(); };
        auto* shortcut = new QShortcut(setting.keys, &mainWindow_);
        QObject::connect(shortcut, &QShortcut::activated, button, click);
        if (global && !global(setting.keys[0], click))
            held << setting.keys.toString(QKeySequence::NativeText);
        inForce_.emplace_back(binding.button, setting.keys);
    }

    QStringList lines;
    if (!held.isEmpty())
        lines << QStringLiteral("这些快捷键已被其他程序占用，Vorlix 用不了：%1。其余快捷键照常可用。").arg(held.join(QStringLiteral("、")));
    if (!unreadable.isEmpty())
        lines << QStringLiteral("这些快捷键设置无法识别，已忽略：%1。").arg(unreadable.join(QStringLiteral("、")));
    // Told once per set of held keys: a desktop that keeps them (icewm's
    // workspaces) would otherwise greet the host at every start. A new set is
    // told again; unreadable entries until they are mended.
    const QString heldSet = held.join(QStringLiteral(", "));
    const bool heldSetIsNew = settings.value(toldHeldKeys) != heldSet;
    if (heldSetIsNew)
        settings.setValue(toldHeldKeys, heldSet);
    if (lines.isEmpty())
        return;
    lines << QStringLiteral("要换用别的键，请在设置文件 %1 中修改，例如 \"quickAddLollipop10\": \"F9\"；"
                            "vorlix --help 列出正在使用的快捷键。")
                 .arg(QDir::toNativeSeparators(settings.file()));
    report_ = lines.join('\n');
    std::fprintf(stderr, "Vorlix: %s\n", report_.toUtf8().constData());
    if ((!held.isEmpty() && heldSetIsNew) || !unreadable.isEmpty())
        gui::showMessage(gui::encode(report_), gui::InformationIcon, gui::encode(QStringLiteral("Vorlix")));
}
