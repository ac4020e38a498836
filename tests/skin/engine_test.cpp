// The theming engine in a running program: the real main window, windows
// opened later, menus and tooltips take the turned palette in one pass on the
// next turn of the event loop, while the colours the program sets on purpose
// keep their meaning.
#include "app/mainwindow.h"
#include "gui/program.h"
#include "skin/colour.h"
#include "skin/legible.h"
#include "skin/description.h"
#include "skin/skinengine.h"
#include "skindescription.h"

#include <QApplication>
#include <QDialog>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>
#include <QToolTip>

namespace {

skin::Description description()
{
    skin::Description read;
    const auto bytes = assets::skinDescription();
    skin::readDescription(bytes.data(), bytes.size(), read);
    return read;
}

QColor expected(skin::Role role, const skin::Adjustment& adjustment, skin::Group group = skin::Active)
{
    const skin::Rgb rgb = skin::legiblePalette(description(), adjustment)[group][role];
    return QColor(rgb.red, rgb.green, rgb.blue);
}

std::int32_t attach(const skin::Adjustment& adjustment)
{
    const auto bytes = assets::skinDescription();
    return SkinH_AttachRes(bytes.data(), std::int32_t(bytes.size()), nullptr, adjustment.hue, adjustment.saturation,
                           adjustment.brightness);
}

// The engine's pass runs on the next turn of the event loop; Qt hands the
// new application palette to the widgets on the turn after.
void runPass()
{
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
}

} // namespace

class EngineTest : public QObject {
    Q_OBJECT
private slots:
    void aDragIsOnePassWithTheLatestValues()
    {
        QWidget probe;
        // Emitted by every palette the application is given.
        QSignalSpy palettesSet(qApp, SIGNAL(paletteChanged(QPalette)));
        QVERIFY(palettesSet.isValid());
        const QColor before = QApplication::palette().color(QPalette::Window);
        for (int hue = -180; hue <= 180; hue += 3)
            QCOMPARE(attach({hue, 0, 0}), skin::Applied);
        QCOMPARE(QApplication::palette().color(QPalette::Window), before); // each call returned at once
        runPass();
        QCOMPARE(palettesSet.count(), 1);
        QCOMPARE(QApplication::palette().color(QPalette::Window), expected(skin::Window, {180, 0, 0}));
        QCOMPARE(probe.palette().color(QPalette::Text), expected(skin::Text, {180, 0, 0}));
        QCOMPARE(probe.palette().color(QPalette::Disabled, QPalette::Text),
                 expected(skin::Text, {180, 0, 0}, skin::Disabled));
    }

    void aRefusedDescriptionChangesNothing()
    {
        QCOMPARE(attach({40, 3, 3}), skin::Applied);
        runPass();
        const QPalette before = QApplication::palette();
        std::vector<unsigned char> damaged(assets::skinDescription().begin(), assets::skinDescription().end());
        damaged[100] ^= 1;
        QCOMPARE(SkinH_AttachRes(damaged.data(), 7122, nullptr, 100, 10, 10), skin::Damaged);
        runPass();
        QCOMPARE(QApplication::palette(), before);
    }

    void theMainWindowTurnsAndKeepsItsOwnColours()
    {
        cat::Game catGame;
        text::Random random;
        MainWindow window(catGame, random, gui::tickCount);
        window.buildPanels();
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const skin::Adjustment adjustment{120, 8, 7};
        QCOMPARE(attach(adjustment), skin::Applied);
        runPass();

        Ui::MainWindow& ui = window.ui();
        const QWidget* slider = window.findChild<QWidget*>(QStringLiteral("滑块条1"));
        QVERIFY(slider);
        QCOMPARE(window.palette().color(QPalette::Window), expected(skin::Window, adjustment));
        QCOMPARE(ui.按钮20->palette().color(QPalette::Button), expected(skin::Button, adjustment));
        QCOMPARE(slider->palette().color(QPalette::Highlight), expected(skin::Highlight, adjustment));
        // The red totals and captions and the pink row captions are set by role
        // on their controls: Qt keeps those roles and turns the rest.
        QCOMPARE(ui.编辑框1->palette().color(QPalette::Text), QColor(Qt::red));
        QCOMPARE(ui.编辑框1->palette().color(QPalette::Base), expected(skin::Base, adjustment));
        QCOMPARE(ui.编辑框5->palette().color(QPalette::Text), QColor(Qt::red));
        QCOMPARE(ui.分组框1->palette().color(QPalette::WindowText), QColor(Qt::red));
        QCOMPARE(ui.分组框1->palette().color(QPalette::Window), expected(skin::Window, adjustment));
        QCOMPARE(ui.分组框8->palette().color(QPalette::WindowText), QColor(255, 128, 192));
        // The calculator field's colours come from its style sheet.
        const QImage field = ui.编辑框10->grab().toImage();
        QCOMPARE(field.pixelColor(3, field.height() / 2), QColor(255, 128, 192));

        QMenu* trayMenu = window.findChild<QMenu*>(QStringLiteral("托盘菜单"));
        QVERIFY(trayMenu);
        QCOMPARE(trayMenu->palette().color(QPalette::Window), expected(skin::Window, adjustment));
    }

    void windowsMenusAndTooltipsOpenedLaterFollow()
    {
        const skin::Adjustment adjustment{-60, 10, 2};
        QCOMPARE(attach(adjustment), skin::Applied);
        runPass();

        QDialog popup;
        popup.show();
        QCOMPARE(popup.palette().color(QPalette::Window), expected(skin::Window, adjustment));
        QMenu menu;
        menu.addAction(QStringLiteral("关闭程序"));
        QCOMPARE(menu.palette().color(QPalette::Window), expected(skin::Window, adjustment));
        QCOMPARE(menu.palette().color(QPalette::Highlight), expected(skin::Highlight, adjustment));

        QToolTip::showText(popup.mapToGlobal(QPoint(5, 5)), QStringLiteral("点击打开更多设置"), &popup);
        QWidget* tip = nullptr;
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (widget->inherits("QTipLabel"))
                tip = widget;
        QVERIFY(tip);
        QCOMPARE(tip->palette().color(QPalette::ToolTipBase), expected(skin::ToolTipBase, adjustment));
        QCOMPARE(tip->palette().color(QPalette::ToolTipText), expected(skin::ToolTipText, adjustment));
        QToolTip::hideText();
    }
};

QTEST_MAIN(EngineTest)
#include "engine_test.moc"
