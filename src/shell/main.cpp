// Vorlix: the host's gift tally and entertainment tool for a live room.
#include "app/mainwindow.h"
#include "gui/appsettings.h"
#include "gui/controls.h"
#include "gui/endsignals.h"
#include "gui/firstshow.h"
#include "gui/look.h"
#include "gui/messagebox.h"
#include "gui/picture.h"
#include "gui/program.h"
#include "gui/qttranslation.h"
#include "history/resumetally.h"
#include "history/tallystore.h"
#include "shell/fontconfigpreload.h"
#include "shell/onecopy.h"
#include "shell/options.h"
#include "shell/programstate.h"
#include "shell/sendcommand.h"
#include "shell/sessionbusahead.h"
#include "shell/sessionbussearch.h"
#include "shell/startup.h"
#include "main_pixels.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFile>
#include <QIcon>
#include <QPointer>

#include <cstdio>

int main(int argc, char* argv[])
{
    // Read before the application exists, so --help works without a display.
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const shell::Options options = shell::parseOptions(arguments);
    if (!options.error.isEmpty() || options.help) {
        // Names the program's settings folder as the program itself does.
        QCoreApplication core(argc, argv);
        const QString keys = QuickAddShortcuts::keysInForce(gui::AppSettings());
        const QByteArray text = (options.error.isEmpty() ? QString() : options.error + "\n\n").toLocal8Bit()
            + shell::helpText(keys).toLocal8Bit();
        std::fputs(text.constData(), options.error.isEmpty() ? stdout : stderr);
        return options.error.isEmpty() ? 0 : 2;
    }

    if (options.send) {
        // No window and no display: one request to the program already running.
        QCoreApplication app(argc, argv);
        return shell::sendCommand(*options.send);
    }

    shell::tuneMemoryAllocator();
    shell::skipVainBusSearch();
    shell::FontConfigPreload fontConfig(gui::programSongFace(), QFile::encodeName(gui::programSongFaceName()));
    QApplication app(argc, argv);
    const shell::SessionBusAhead sessionBus;
    fontConfig.wait();
    gui::endProgramOnSignals();
    QApplication::setApplicationVersion(QStringLiteral(VORLIX_VERSION));
    // Every window of the program, the message boxes included, carries the heart.
    gui::applyProgramLook(QIcon(gui::pixelPicture<pixels::heart>()));
    // A second start while the program runs brings the running window forward.
    QPointer<QWidget> mainWindowShown;
    shell::OneCopy oneCopy(shell::OneCopy::defaultFolder(), [&mainWindowShown] {
        if (QWidget* window = mainWindowShown) {
            window->show();
            window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
            window->raise();
            window->activateWindow();
        }
    });
    if (!oneCopy.first()) {
        if (!oneCopy.callFirst())
            gui::messageBox(gui::bytes(u"Vorlix 已经在运行。"), gui::InformationIcon, gui::bytes(u"Vorlix"));
        return 0;
    }
    shell::enterRunDirectory();
    ProgramState state;
    shell::registerCleanUp(state);
    // Outlives the main window: the exit routines mark its file closed.
    TallyStore tallyStore;
    shell::locateSkinEngine(state, "");

    // Closing the main window destroys it, as closing any loaded window does.
    auto* mainWindow = new MainWindow(state.catGame, state.random, gui::tickCount, &state.skinEnginePath);
    mainWindow->setAttribute(Qt::WA_DeleteOnClose);
    mainWindow->show();
    mainWindowShown = mainWindow;
    // After the first frame is on the screen: the skin engine's write-out (a
    // synced file), the overlay, the shortcuts and the crash-safe tally cost
    // the start-up nothing.
    gui::afterFirstPaint(mainWindow, [mainWindow, &state, &tallyStore, port = options.overlayPort] {
        shell::settleMemoryAllocator();
        shell::writeOutSkinEngine(state);
        // Qt's own menus in Chinese; no text of the first frame needs it.
        gui::useQtChinese();
        if (port)
            mainWindow->overlay().startForThisRun(*port);
        else
            mainWindow->overlay().restoreChoice();
        mainWindow->remoteControl().restoreChoice();
        gui::AppSettings settings;
        mainWindow->quickAddShortcuts().start(settings);
        mainWindow->pk().startShortcuts(settings);
        mainWindow->pk().resumeSaved(resumeTally(tallyStore, mainWindow->tally()));
    });
    app.exec();

    gui::destroyWindows();
    gui::runExitRoutines();
    return 0;
}
