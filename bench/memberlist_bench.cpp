// A member list laid out after a paste of one long word (no space in it), as
// the host might paste by mistake: the time grows with the word's length, not
// with its square. Offscreen unless a platform is chosen.
#include "gui/look.h"
#include "gui/namewrap.h"

#include <QApplication>
#include <QTextEdit>

#include <benchmark/benchmark.h>

namespace {

QApplication& application()
{
    static int argc = 1;
    static char name[] = "memberlist_bench";
    static char* argv[] = {name, nullptr};
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication app(argc, argv);
    return app;
}

void pasteOneWord(benchmark::State& state)
{
    QApplication& app = application();
    QTextEdit members;
    members.setFont(gui::songFont(15, true));
    gui::wrapBetweenNames(&members);
    members.resize(80, 105);
    members.show();
    app.processEvents();
    const QString word(int(state.range(0)), QChar(u'甜'));
    for (auto _ : state) {
        members.setPlainText(word);
        members.document()->size(); // laid out
        state.PauseTiming();
        members.clear();
        state.ResumeTiming();
    }
    state.SetComplexityN(state.range(0));
}

} // namespace

BENCHMARK(pasteOneWord)->Arg(25 * 1024)->Arg(50 * 1024)->Arg(100 * 1024)->Unit(benchmark::kMillisecond)->Complexity();
