// Vorlix: the host's gift tally and entertainment tool for a live room.
#include "app/mainwindow.h"
#include "gui/endsignals.h"
#include "gui/look.h"
#include "gui/program.h"
#include "shell/programstate.h"
#include "shell/startup.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    gui::endProgramOnSignals();
    QApplication::setApplicationVersion(QStringLiteral(VORLIX_VERSION));
    // Every window of the program, the message boxes included, carries the heart.
    gui::applyProgramLook(QIcon(QStringLiteral(":/pictures/heart.png")));
    shell::enterRunDirectory();
    ProgramState state;
    shell::registerCleanUp(state);
    shell::locateSkinEngine(state, "");
    shell::writeOutSkinEngine(state);

    // Closing the main window destroys it, as closing any loaded window does.
    auto* mainWindow = new MainWindow(state.catGame, state.random, gui::tickCount, state.skinEnginePath);
    mainWindow->setAttribute(Qt::WA_DeleteOnClose);
    mainWindow->show();
    app.exec();

    gui::destroyWindows();
    gui::runExitRoutines();
    return 0;
}
