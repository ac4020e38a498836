// The quick-add keys on the assembled main window: every key of the table
// reaches the same handler as its button, in the window and through the
// global registration; keys another program holds and unreadable entries
// are reported together in a box that blocks nothing, a set of held keys once
// across starts, and the other keys still work; the settings file changes the
// table, and the help lists what it names.
#include "app/mainwindow.h"
#include "app/quickaddshortcuts.h"
#include "gui/appsettings.h"
#include "gui/controls.h"
#include "gui/modalwatch.h"
#include "gui/program.h"

#include <QApplication>
#include <QDir>
#include <QMessageBox>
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

// The texts of the message boxes in sight, which are then closed.
QStringList boxesShown()
{
    QStringList texts;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (qobject_cast<QMessageBox*>(window) && window->isVisible()) {
            texts << gui::windowTexts(window);
            window->close();
        }
    }
    return texts;
}

QList<QKeyCombination> combinations(const QStringList& keys)
{
    QList<QKeyCombination> all;
    for (const QString& key : keys)
        all << QKeySequence::fromString(key, QKeySequence::PortableText)[0];
    return all;
}

} // namespace

class QuickAddShortcutsTest : public QObject {
    Q_OBJECT

    cat::Game catGame_;
    text::Random random_;
    MainWindow* window_ = nullptr;
    QTemporaryDir dir_;

    // A fresh settings file holding json (none when empty).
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
    void cleanup()
    {
        delete window_;
        boxesShown();
    }

    void defaultKeysReachTheButtons_data();
    void defaultKeysReachTheButtons();
    void heldKeysReportedTheRestWork();
    void heldKeysToldOncePerSet_data();
    void heldKeysToldOncePerSet();
    void settingsChangeTheTable();
    void helpListsTheKeysInForce();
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
    gui::AppSettings fresh = settings();
    shortcuts.start(fresh, global.registrar());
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

void QuickAddShortcutsTest::heldKeysReportedTheRestWork()
{
    FakeGlobalKeys global;
    global.held = {Qt::CTRL | Qt::ALT | Qt::Key_3, Qt::CTRL | Qt::ALT | Qt::SHIFT | Qt::Key_6};
    gui::ModalWatch modal([](QWidget* box) { box->close(); });
    gui::AppSettings fresh = settings();
    window_->quickAddShortcuts().start(fresh, global.registrar());

    // Told in a box that blocks nothing: the window still takes its keys.
    QCOMPARE(modal.count(), 0);
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
    window_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window_));
    QCOMPARE(totalsAfter([&] { QTest::keyClick(window_, Qt::Key_1, Qt::ControlModifier | Qt::AltModifier); }),
             (QStringList{"10", ""}));
    const QStringList boxes = boxesShown();
    QCOMPARE(boxes.size(), 1);
    const QString& report = boxes.first();
    QVERIFY2(report.contains("Ctrl+Alt+3、Ctrl+Alt+Shift+6"), qPrintable(report));
    QCOMPARE(report.count("Ctrl+Alt"), 2);
    // How to choose other keys, and where to see the ones in force.
    QVERIFY2(report.contains(QDir::toNativeSeparators(fresh.file())), qPrintable(report));
    QVERIFY2(report.contains("--help"), qPrintable(report));
    QCOMPARE(global.granted.size(), size_t(10));
    QCOMPARE(totalsAfter(global.granted[(Qt::CTRL | Qt::ALT | Qt::Key_2).toCombined()]), (QStringList{"33", ""}));
    QCOMPARE(totalsAfter(global.granted[(Qt::CTRL | Qt::ALT | Qt::SHIFT | Qt::Key_5).toCombined()]),
             (QStringList{"", "521"}));
}

// Start after start with the same settings file: which held keys are told.
void QuickAddShortcutsTest::heldKeysToldOncePerSet_data()
{
    QTest::addColumn<QList<QStringList>>("heldAtEachStart");
    QTest::addColumn<QList<bool>>("told");
    const QStringList workspaces{"Ctrl+Alt+1", "Ctrl+Alt+2", "Ctrl+Alt+3", "Ctrl+Alt+4"};
    QTest::newRow("the same keys again: told once") << QList<QStringList>{workspaces, workspaces, workspaces}
                                                    << QList<bool>{true, false, false};
    QTest::newRow("another set: told again") << QList<QStringList>{workspaces, {"Ctrl+Alt+1"}}
                                             << QList<bool>{true, true};
    QTest::newRow("freed, then held again: told again") << QList<QStringList>{workspaces, {}, workspaces}
                                                        << QList<bool>{true, false, true};
    QTest::newRow("nothing held: nothing told") << QList<QStringList>{{}, {}} << QList<bool>{false, false};
}

void QuickAddShortcutsTest::heldKeysToldOncePerSet()
{
    QFETCH(QList<QStringList>, heldAtEachStart);
    QFETCH(QList<bool>, told);
    const QString file = settings().file();
    for (qsizetype run = 0; run < heldAtEachStart.size(); ++run) {
        // Each start reads the file anew, as the program does.
        delete window_;
        window_ = new MainWindow(catGame_, random_, gui::tickCount);
        FakeGlobalKeys global;
        global.held = combinations(heldAtEachStart[run]);
        gui::AppSettings fromFile(file);
        window_->quickAddShortcuts().start(fromFile, global.registrar());
        QCOMPARE(boxesShown().size(), told[run] ? 1 : 0);
        // Logged at every start all the same.
        QCOMPARE(window_->quickAddShortcuts().report().isEmpty(), heldAtEachStart[run].isEmpty());
    }
}

void QuickAddShortcutsTest::settingsChangeTheTable()
{
    FakeGlobalKeys global;
    gui::AppSettings changed =
        settings(R"({"quickAddLollipop10": "F9", "quickAddDuck10": "", "quickAddLollipop33": "Ctrl+Nonsense",
                     "quickAddDuck33": "Ctrl+K, Ctrl+1"})");
    window_->quickAddShortcuts().start(changed, global.registrar());
    const QStringList boxes = boxesShown();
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

void QuickAddShortcutsTest::helpListsTheKeysInForce()
{
    const QString help = QuickAddShortcuts::keysInForce(
        settings(R"({"quickAddLollipop10": "F9", "quickAddDuck10": "", "quickAddLollipop33": "Ctrl+Nonsense"})"));
    const QStringList lines = help.split('\n', Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 13);
    QVERIFY2(lines[0].contains(QDir::toNativeSeparators(dir_.filePath("settings.json"))), qPrintable(lines[0]));
    const auto line = [&](const QString& key) {
        for (const QString& l : lines)
            if (l.trimmed().startsWith(key + ' '))
                return l.simplified();
        return QString();
    };
    QCOMPARE(line("quickAddLollipop10"), QStringLiteral("quickAddLollipop10 F9"));
    QCOMPARE(line("quickAddLollipop66"), QStringLiteral("quickAddLollipop66 Ctrl+Alt+3"));
    QCOMPARE(line("quickAddDuck1314"), QStringLiteral("quickAddDuck1314 Ctrl+Alt+Shift+6"));
    QCOMPARE(line("quickAddDuck10"), QStringLiteral("quickAddDuck10 off"));
    QCOMPARE(line("quickAddLollipop33"), QStringLiteral("quickAddLollipop33 off, \"Ctrl+Nonsense\" is no key"));
}

QTEST_MAIN(QuickAddShortcutsTest)
#include "quickaddshortcuts_test.moc"
