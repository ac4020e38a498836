// The quick-add keys on the assembled main window: every key of the table
// reaches the same handler as its button, in the window and through the
// global registration; keys another program holds and unreadable entries
// are reported together, once, and the other keys still work; the settings
// file changes the table.
#include "app/mainwindow.h"
#include "app/quickaddshortcuts.h"
#include "gui/appsettings.h"
#include "gui/controls.h"
#include "gui/modalwatch.h"
#include "gui/program.h"

#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <map>

namespace {

// Stands in for the platform: refuses the keys in held, keeps the others'
// actions so a test can press them as if from another program.
struct FakeGlobalKeys {
    QList<QKeyCombination> held;
    std::map<int, std::function<void()>> granted;

    QuickAddShortcuts::GlobalRegistrar registrar()
    {
        return [this](QKeyCombination key, std::function<void()> action) {
            if (held.contains(key))
                return false;
            granted[key.toCombined()] = std::move(action);
            return true;
        };
    }
};

QString shown(const QWidget* control)
{
    return gui::decode(gui::text(control));
}

} // namespace

class QuickAddShortcutsTest : public QObject {
    Q_OBJECT

    cat::Game catGame_;
    text::Random random_;
    MainWindow* window_ = nullptr;
    QTemporaryDir dir_;

    gui::AppSettings settings(const QString& json = {})
    {
        const QString path = dir_.filePath("settings.json");
        QFile::remove(path);
        if (!json.isEmpty()) {
            QFile file(path);
            file.open(QIODevice::WriteOnly);
            file.write(json.toUtf8());
        }
        return gui::AppSettings(path);
    }

    // The totals after the action, starting from an empty tally.
    QStringList totalsAfter(const std::function<void()>& action)
    {
        gui::setText(window_->ui().编辑框1, "");
        gui::setText(window_->ui().编辑框2, "");
        action();
        return {shown(window_->ui().编辑框1), shown(window_->ui().编辑框2)};
    }

private slots:
    void init()
    {
        window_ = new MainWindow(catGame_, random_, gui::tickCount);
        window_->show();
        QVERIFY(QTest::qWaitForWindowActive(window_));
    }
    void cleanup() { delete window_; }

    void defaultKeysReachTheButtons_data();
    void defaultKeysReachTheButtons();
    void heldKeysReportedOnceTheRestWork();
    void settingsChangeTheTable();
    void missingButtonIsSkipped();
};

void QuickAddShortcutsTest::defaultKeysReachTheButtons_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QKeyCombination>("key");
    const int lollipop[] = {2, 3, 4, 5, 6, 7};
    const int duck[] = {9, 10, 11, 12, 13, 14};
    const Qt::Key digits[] = {Qt::Key_1, Qt::Key_2, Qt::Key_3, Qt::Key_4, Qt::Key_5, Qt::Key_6};
    for (int i = 0; i < 6; ++i) {
        QTest::addRow("按钮%d Ctrl+Alt+%d", lollipop[i], i + 1)
            << QStringLiteral("按钮%1").arg(lollipop[i]) << (Qt::CTRL | Qt::ALT | digits[i]);
        QTest::addRow("按钮%d Ctrl+Alt+Shift+%d", duck[i], i + 1)
            << QStringLiteral("按钮%1").arg(duck[i]) << (Qt::CTRL | Qt::ALT | Qt::SHIFT | digits[i]);
    }
}

void QuickAddShortcutsTest::defaultKeysReachTheButtons()
{
    QFETCH(QString, button);
    QFETCH(QKeyCombination, key);
    FakeGlobalKeys global;
    QuickAddShortcuts& shortcuts = window_->quickAddShortcuts();
    shortcuts.start(settings(), global.registrar());
    QVERIFY(shortcuts.report().isEmpty());
    QCOMPARE(shortcuts.keysOf(button), QKeySequence(key));

    auto* target = window_->findChild<QPushButton*>(button);
    QVERIFY(target);
    const QStringList byClick = totalsAfter([&] { QTest::mouseClick(target, Qt::LeftButton); });
    QSignalSpy clicks(target, &QPushButton::clicked);
    // In the window, with the focus in a text box too.
    window_->ui().编辑框8->setFocus();
    QCOMPARE(totalsAfter([&] { QTest::keyClick(window_, key.key(), key.keyboardModifiers()); }), byClick);
    // From another program, through the global registration.
    QVERIFY(global.granted.count(key.toCombined()));
    QCOMPARE(totalsAfter(global.granted[key.toCombined()]), byClick);
    QCOMPARE(clicks.count(), 2);
}

void QuickAddShortcutsTest::heldKeysReportedOnceTheRestWork()
{
    FakeGlobalKeys global;
    global.held = {Qt::CTRL | Qt::ALT | Qt::Key_3, Qt::CTRL | Qt::ALT | Qt::SHIFT | Qt::Key_6};
    QStringList boxes;
    gui::ModalWatch watch([&](QWidget* box) {
        boxes << gui::windowTexts(box);
        gui::pressButton(box, "确定");
    });
    window_->quickAddShortcuts().start(settings(), global.registrar());

    QCOMPARE(boxes.size(), 1);
    const QString& report = boxes.first();
    QVERIFY2(report.contains("Ctrl+Alt+3、Ctrl+Alt+Shift+6"), qPrintable(report));
    QCOMPARE(report.count("Ctrl+Alt"), 2);
    QCOMPARE(global.granted.size(), size_t(10));
    QCOMPARE(totalsAfter(global.granted[(Qt::CTRL | Qt::ALT | Qt::Key_2).toCombined()]), (QStringList{"33", ""}));
    QCOMPARE(totalsAfter(global.granted[(Qt::CTRL | Qt::ALT | Qt::SHIFT | Qt::Key_5).toCombined()]),
             (QStringList{"", "521"}));
}

void QuickAddShortcutsTest::settingsChangeTheTable()
{
    FakeGlobalKeys global;
    QStringList boxes;
    gui::ModalWatch watch([&](QWidget* box) {
        boxes << gui::windowTexts(box);
        gui::pressButton(box, "确定");
    });
    window_->quickAddShortcuts().start(
        settings(R"({"quickAddLollipop10": "F9", "quickAddDuck10": "", "quickAddLollipop33": "Ctrl+Nonsense",
                     "quickAddDuck33": "Ctrl+K, Ctrl+1"})"),
        global.registrar());
    window_->activateWindow(); // back from the report box
    QVERIFY(QTest::qWaitForWindowActive(window_));

    QCOMPARE(totalsAfter([&] { QTest::keyClick(window_, Qt::Key_F9); }), (QStringList{"10", ""}));
    QCOMPARE(totalsAfter([&] { QTest::keyClick(window_, Qt::Key_1, Qt::ControlModifier | Qt::AltModifier); }),
             (QStringList{"", ""}));
    QVERIFY(window_->quickAddShortcuts().keysOf("按钮9").isEmpty());
    QCOMPARE(global.granted.size(), size_t(12 - 3));
    QCOMPARE(boxes.size(), 1);
    QVERIFY2(boxes.first().contains("quickAddLollipop33 = \"Ctrl+Nonsense\""), qPrintable(boxes.first()));
    QVERIFY2(boxes.first().contains("quickAddDuck33"), qPrintable(boxes.first()));
    QVERIFY2(!boxes.first().contains("quickAddDuck10"), qPrintable(boxes.first()));
}

// A window without one of the buttons gets the other keys, and no key that
// would click nothing.
void QuickAddShortcutsTest::missingButtonIsSkipped()
{
    delete window_->findChild<QPushButton*>(QStringLiteral("按钮3"));
    FakeGlobalKeys global;
    window_->quickAddShortcuts().start(settings(), global.registrar());
    QCOMPARE(global.granted.size(), size_t(11));
    QVERIFY(window_->quickAddShortcuts().keysOf("按钮3").isEmpty());
    QCOMPARE(totalsAfter(global.granted[(Qt::CTRL | Qt::ALT | Qt::Key_3).toCombined()]), (QStringList{"66", ""}));
}

QTEST_MAIN(QuickAddShortcutsTest)
#include "quickaddshortcuts_test.moc"
