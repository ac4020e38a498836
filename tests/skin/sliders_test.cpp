// The colour sliders of the skin page: the values each handler passes, the
// sliders' ranges and steps, apply skin's quiet failures, and the engine
// found by the location and driven by a real drag.
#include "app/mainwindow.h"
#include "gui/program.h"
#include "shell/skinlocation.h"
#include "skin/applyskin.h"
#include "skin/sliders.h"
#include "support/mainform.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QSlider>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTemporaryDir>
#include <QTest>

namespace {

using Call = std::array<int, 3>;
using Calls = QList<Call>;
// Slider number and the position it is moved to.
using Moves = QList<std::pair<int, int>>;

// The skin page's sliders alone, with apply skin recorded.
struct Page : support::MainForm {
    Calls calls;
    SkinSliders sliders{ui, [this](std::int32_t h, std::int32_t s, std::int32_t b) { calls.append({h, s, b}); }};

    QSlider* slider(int number) { return std::array{ui.滑块条1, ui.滑块条2, ui.滑块条3}[number - 1]; }
};

// The engine's pass runs on the next turn of the event loop, the widgets
// take the palette on the turn after.
void runPass()
{
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
}

QString copyOfEngineIn(const QString& folder, const QString& name)
{
    const QString path = QDir(folder).filePath(name);
    return QFile::copy(QStringLiteral(SKIN_LIBRARY_FILE), path) ? path : QString();
}

// A new engine copy each time: a loaded library would stay loaded under its path.
QString freshEngine(QTemporaryDir& dir)
{
    return copyOfEngineIn(dir.path(), QStringLiteral("SkinH_EL.dll"));
}

} // namespace

Q_DECLARE_METATYPE(Moves)
Q_DECLARE_METATYPE(Calls)

class SlidersTest : public QObject {
    Q_OBJECT

    cat::Game catGame_;
    text::Random random_;

private slots:
    void handlersPassTheirValues_data()
    {
        QTest::addColumn<Moves>("moves");
        QTest::addColumn<Calls>("calls");
        QTest::newRow("滑块条1 to the middle: hue 0") << Moves{{1, 180}} << Calls{{0, 0, 0}};
        QTest::newRow("滑块条1 back to 0: hue -180") << Moves{{1, 10}, {1, 0}} << Calls{{-170, 0, 0}, {-180, 0, 0}};
        QTest::newRow("滑块条1 to its end: hue 180") << Moves{{1, 360}} << Calls{{180, 0, 0}};
        QTest::newRow("滑块条2 passes the raw hue of 滑块条1")
            << Moves{{1, 200}, {2, 4}} << Calls{{20, 0, 0}, {200, 4, 0}};
        QTest::newRow("first move of 滑块条3: hue 0, saturation 1") << Moves{{3, 7}} << Calls{{0, 1, 7}};
        QTest::newRow("滑块条3 after the others")
            << Moves{{1, 90}, {2, 6}, {3, 2}} << Calls{{-90, 0, 0}, {90, 6, 0}, {90, 6, 2}};
        QTest::newRow("滑块条2 keeps no brightness") << Moves{{3, 9}, {2, 10}} << Calls{{0, 1, 9}, {0, 10, 0}};
    }
    void handlersPassTheirValues()
    {
        QFETCH(Moves, moves);
        QFETCH(Calls, calls);
        Page page;
        for (const auto& [number, position] : moves)
            page.slider(number)->setValue(position);
        QCOMPARE(page.calls, calls);
    }

    // One call per arrow-key or page step, as the host presses them.
    void keysStepTheSliders()
    {
        Page page;
        QTest::keyClick(page.ui.滑块条1, Qt::Key_Right);
        QTest::keyClick(page.ui.滑块条1, Qt::Key_PageUp);
        QTest::keyClick(page.ui.滑块条2, Qt::Key_PageUp);
        QTest::keyClick(page.ui.滑块条3, Qt::Key_Right);
        QCOMPARE(page.calls, (Calls{{-179, 0, 0}, {-178, 0, 0}, {2, 6, 0}, {2, 6, 2}}));
    }

    void slidersAsDesigned_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<int>("minimum");
        QTest::addColumn<int>("maximum");
        QTest::addColumn<int>("position");
        QTest::addColumn<int>("pageStep");
        QTest::newRow("滑块条1 色泽") << 1 << 0 << 360 << 0 << 1;
        QTest::newRow("滑块条2 饱和度") << 2 << 1 << 10 << 1 << 5;
        QTest::newRow("滑块条3 亮度") << 3 << 1 << 10 << 1 << 5;
    }
    void slidersAsDesigned()
    {
        QFETCH(int, number);
        QFETCH(int, minimum);
        QFETCH(int, maximum);
        QFETCH(int, position);
        QFETCH(int, pageStep);
        Page page;
        const QSlider* slider = page.slider(number);
        QCOMPARE(slider->orientation(), Qt::Horizontal);
        QCOMPARE(slider->minimum(), minimum);
        QCOMPARE(slider->maximum(), maximum);
        QCOMPARE(slider->value(), position);
        QCOMPARE(slider->singleStep(), 1);
        QCOMPARE(slider->pageStep(), pageStep);
        QCOMPARE(slider->tickPosition(), QSlider::TicksBelow);
        QCOMPARE(slider->tickInterval(), 1);
        QVERIFY(slider->hasTracking());
    }

    void applySkinWithoutAnEngineDoesNothing_data()
    {
        QTest::addColumn<QString>("file");
        QTest::newRow("no file") << QStringLiteral("missing.dll");
        QTest::newRow("a folder") << QStringLiteral("folder.dll");
        QTest::newRow("not a library") << QStringLiteral("text.dll");
        QTest::newRow("a library without the export") << QStringLiteral(NOEXPORT_LIBRARY_FILE);
        QTest::newRow("empty path") << QString();
    }
    void applySkinWithoutAnEngineDoesNothing()
    {
        QFETCH(QString, file);
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("folder.dll")));
        QFile text(dir.filePath(QStringLiteral("text.dll")));
        QVERIFY(text.open(QIODevice::WriteOnly));
        text.write("MZ not a library");
        text.close();
        const QString path = file.isEmpty() || QDir::isAbsolutePath(file) ? file : dir.filePath(file);

        const QPalette before = QApplication::palette();
        const QWidgetList windowsBefore = QApplication::topLevelWidgets();
        skin::applySkin(path.toStdString(), 100, 10, 10);
        skin::applySkin(path.toStdString(), 100, 10, 10); // and again: tried anew, still quiet
        runPass();
        QCOMPARE(QApplication::palette(), before);
        QCOMPARE(QApplication::topLevelWidgets(), windowsBefore); // no message
    }

    // The location's cases as the program meets them: the folder cannot take
    // "jedata.dll" (here a folder of that name), and an engine is, or is not,
    // beside the program.
    void locatedEngineServesTheSliders_data()
    {
        QTest::addColumn<bool>("engineBeside");
        QTest::newRow("SkinH_EL.dll beside the program") << true;
        QTest::newRow("no engine anywhere") << false;
    }
    void locatedEngineServesTheSliders()
    {
        QFETCH(bool, engineBeside);
        QTemporaryDir runDirectory;
        QVERIFY(QDir(runDirectory.path()).mkdir(QStringLiteral("jedata.dll")));
        if (engineBeside)
            QVERIFY(!freshEngine(runDirectory).isEmpty());
        const std::string written = QDir(runDirectory.path()).filePath(QStringLiteral("jedata.dll")).toStdString();
        QVERIFY(!gui::writeBytes(QString::fromStdString(written), "engine"));
        const shell::SkinSearch search{runDirectory.path().toStdString(), "/no/system/folder", '/',
                                       [](const std::string& path) { return gui::fileExists(QString::fromStdString(path)); }};
        // As in the program: the window exists before the engine is written out and located.
        std::string path;
        MainWindow window(catGame_, random_, gui::tickCount, &path);
        window.buildPanels();
        path = shell::locateSkinEngine(written, search);
        QCOMPARE(QString::fromStdString(path),
                 engineBeside ? runDirectory.filePath(QStringLiteral("SkinH_EL.dll")) : QString::fromStdString(written));

        const QPalette before = QApplication::palette();
        window.ui().滑块条1->setValue(window.ui().滑块条1->value() + 90);
        runPass();
        QCOMPARE(QApplication::palette() != before, engineBeside);
    }

    // A drag with the mouse across the hue slider, the engine loaded by path
    // as in the program: every step reaches the engine, the window turns.
    void dragTurnsTheWindow()
    {
        QTemporaryDir dir;
        const std::string path = freshEngine(dir).toStdString();
        MainWindow window(catGame_, random_, gui::tickCount, &path);
        window.buildPanels();
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.ui().按钮20->click();
        QSlider* hue = window.ui().滑块条1;
        QVERIFY(hue->isVisible());

        QStyleOptionSlider option;
        option.initFrom(hue);
        option.orientation = hue->orientation();
        option.minimum = hue->minimum();
        option.maximum = hue->maximum();
        option.sliderPosition = hue->value();
        const QRect handle = hue->style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, hue);
        const QPalette before = QApplication::palette();
        QTest::mousePress(hue, Qt::LeftButton, {}, handle.center());
        for (int x = handle.center().x(); x < hue->width(); x += 7) {
            QTest::mouseMove(hue, QPoint(x, handle.center().y()));
            QCoreApplication::processEvents();
        }
        QTest::mouseRelease(hue, Qt::LeftButton, {}, QPoint(hue->width() - 1, handle.center().y()));
        runPass();
        QVERIFY(hue->value() > 300);
        QVERIFY(QApplication::palette() != before);
        QCOMPARE(window.palette().color(QPalette::Window), QApplication::palette().color(QPalette::Window));
    }
};

QTEST_MAIN(SlidersTest)
#include "sliders_test.moc"
