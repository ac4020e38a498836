// One re-colouring pass of the theming engine with the main window, its
// settings panel and a popup open, as in a slider drag: the engine's call, its
// pass on the next turn of the event loop, Qt handing the palette to the
// widgets and the repaint. Offscreen unless a platform is chosen.
#include "app/mainwindow.h"
#include "gui/program.h"
#include "skin/skinengine.h"
#include "skindescription.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

#include <benchmark/benchmark.h>

namespace {

QApplication& application()
{
    static int argc = 1;
    static char name[] = "skin_bench";
    static char* argv[] = {name, nullptr};
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication app(argc, argv);
    return app;
}

void turnHue(benchmark::State& state, int callsPerPass)
{
    QApplication& app = application();
    cat::Game catGame;
    text::Random random;
    MainWindow window(catGame, random, gui::tickCount);
    window.show();
    window.ui().按钮20->click(); // the settings panel, on its skin page
    QMessageBox popup(QMessageBox::Information, QStringLiteral("提示"), QStringLiteral("恭喜你抽中了"));
    popup.show();
    app.processEvents();

    const auto description = assets::skinDescription();
    int hue = -180;
    for (auto _ : state) {
        for (int call = 0; call < callsPerPass; ++call) {
            hue = hue >= 180 ? -180 : hue + 1;
            SkinH_AttachRes(description.data(), std::int32_t(description.size()), nullptr, hue, 0, 0);
        }
        // The pass, the palette reaching the widgets, the repaint.
        for (int turn = 0; turn < 3; ++turn)
            app.processEvents();
    }
    const QWidget* settings = window.findChild<QWidget*>(QStringLiteral("选择夹1"));
    if (!settings || !settings->isVisible() || window.palette() != QApplication::palette())
        state.SkipWithError("the settings panel is closed or the window did not take the palette");
}

// One slider step.
void recolouringPass(benchmark::State& state)
{
    turnHue(state, 1);
}
BENCHMARK(recolouringPass)->Unit(benchmark::kMillisecond)->Repetitions(15)->ReportAggregatesOnly(true);

// A fast drag: twenty position changes reach the engine within one turn.
void dragOfTwentySteps(benchmark::State& state)
{
    turnHue(state, 20);
}
BENCHMARK(dragOfTwentySteps)->Unit(benchmark::kMillisecond)->Repetitions(15)->ReportAggregatesOnly(true);

} // namespace
