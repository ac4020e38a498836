// The colour sliders of the skin page: the values each handler passes, the
// sliders' ranges and steps, apply skin's quiet failures, and the engine
// found by the location and driven by a real drag.
#include "app/mainwindow.h"
#include "gui/program.h"
#include "shell/skinlocation.h"
#include "skin/applyskin.h"
#include "skin/skinpage.h"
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

// What the host (or the program) does to one slider: a drag step to a
// position, a key, or a position set by the program.
struct Step {
    enum Kind { Drag, Key, Set } kind;
    int slider;
    int value; // the position, or the key
};
using Steps = QList<Step>;
Step drag(int slider, int position) { return {Step::Drag, slider, position}; }
Step key(int slider, Qt::Key key) { return {Step::Key, slider, key}; }
Step set(int slider, int position) { return {Step::Set, slider, position}; }

// The skin page alone, with apply skin recorded.
struct Page {
    Calls calls;
    QWidget window;
    SkinPage* page = new SkinPage(&window);

    Page()
    {
        page->setApplySkin([this](std::int32_t h, std::int32_t s, std::int32_t b) { calls.append({h, s, b}); });
    }
    QSlider* slider(int number) { return support::control<QSlider>(page, QStringLiteral("滑块条%1").arg(number)); }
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

Q_DECLARE_METATYPE(Steps)
Q_DECLARE_METATYPE(Calls)

class SlidersTest : public QObject {
    Q_OBJECT

    cat::Game catGame_;
    text::Random random_;

private slots:
    void handlersPassTheirValues_data()
    {
        QTest::addColumn<Steps>("steps");
        QTest::addColumn<Calls>("calls");
        QTest::newRow("滑块条1 to the middle: hue 0") << Steps{drag(1, 180)} << Calls{{0, 0, 0}};
        QTest::newRow("滑块条1 back to 0: hue -180") << Steps{drag(1, 10), drag(1, 0)} << Calls{{-170, 0, 0}, {-180, 0, 0}};
        QTest::newRow("滑块条1 to its end: hue 180") << Steps{drag(1, 360)} << Calls{{180, 0, 0}};
        QTest::newRow("滑块条2 passes the raw hue of 滑块条1")
            << Steps{drag(1, 200), drag(2, 4)} << Calls{{20, 0, 0}, {200, 4, 0}};
        QTest::newRow("first move of 滑块条3: hue 0, saturation 1") << Steps{drag(3, 7)} << Calls{{0, 1, 7}};
        QTest::newRow("滑块条3 after the others")
            << Steps{drag(1, 90), drag(2, 6), drag(3, 2)} << Calls{{-90, 0, 0}, {90, 6, 0}, {90, 6, 2}};
        QTest::newRow("滑块条2 keeps no brightness") << Steps{drag(3, 9), drag(2, 10)} << Calls{{0, 1, 9}, {0, 10, 0}};
        // A notification that cannot move the slider still re-colours.
        QTest::newRow("Left on 滑块条2 at its minimum") << Steps{drag(1, 200), key(2, Qt::Key_Left)}
                                                       << Calls{{20, 0, 0}, {200, 1, 0}};
        QTest::newRow("Home on 滑块条1 at 0") << Steps{key(1, Qt::Key_Home)} << Calls{{-180, 0, 0}};
        QTest::newRow("PageUp on 滑块条3 at its end") << Steps{drag(3, 10), key(3, Qt::Key_PageUp)}
                                                     << Calls{{0, 1, 10}, {0, 1, 10}};
        QTest::newRow("a position set by the program calls nothing") << Steps{set(1, 90), set(2, 5)} << Calls{};
        QTest::newRow("later handlers read positions the program set")
            << Steps{set(1, 90), drag(3, 4)} << Calls{{90, 1, 4}};
    }
    void handlersPassTheirValues()
    {
        QFETCH(Steps, steps);
        QFETCH(Calls, calls);
        Page page;
        for (const Step& step : steps) {
            QSlider* slider = page.slider(step.slider);
            switch (step.kind) {
            case Step::Drag: slider->setSliderPosition(step.value); break;
            case Step::Key: QTest::keyClick(slider, Qt::Key(step.value)); break;
            case Step::Set: slider->setValue(step.value); break;
            }
        }
        QCOMPARE(page.calls, calls);
    }

    // A drag with the mouse: one call per step that moves the thumb, at the
    // position reached, and none when the button is released.
    void aDragCallsAtEveryStepNotAtItsEnd()
    {
        Page page;
        page.window.show();
        QSlider* hue = page.slider(1);
        QStyleOptionSlider option;
        option.initFrom(hue);
        option.orientation = hue->orientation();
        option.minimum = hue->minimum();
        option.maximum = hue->maximum();
        option.sliderPosition = hue->value();
        const QPoint grip = hue->style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, hue).center();
        QTest::mousePress(hue, Qt::LeftButton, {}, grip);
        QCOMPARE(page.calls, Calls{});
        Calls expected;
        for (int x = grip.x() + 20; x <= grip.x() + 60; x += 20) {
            QTest::mouseMove(hue, QPoint(x, grip.y()));
            expected.append({hue->sliderPosition() - 180, 0, 0});
        }
        QTest::mouseRelease(hue, Qt::LeftButton, {}, QPoint(grip.x() + 60, grip.y()));
        QVERIFY(hue->value() > 0);
        QCOMPARE(page.calls, expected);
    }

    // One call per arrow-key or page step, as the host presses them.
    void keysStepTheSliders()
    {
        Page page;
        QTest::keyClick(page.slider(1), Qt::Key_Right);
        QTest::keyClick(page.slider(1), Qt::Key_PageUp);
        QTest::keyClick(page.slider(2), Qt::Key_PageUp);
        QTest::keyClick(page.slider(3), Qt::Key_Right);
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
        QSlider* hue = support::control<QSlider>(&window, "滑块条1");
        hue->setSliderPosition(hue->value() + 90);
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
        QSlider* hue = support::control<QSlider>(&window, "滑块条1");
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
