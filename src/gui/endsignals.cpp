#include "gui/endsignals.h"

#include "gui/program.h"

#include <QCoreApplication>

#ifdef _WIN32
#include <windows.h>
#else
#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>
#endif

namespace gui {

#ifdef _WIN32

namespace {

// Runs on a thread of the system's own: the request goes to the GUI thread,
// and this thread waits there, since returning would let the system end the
// process before the exit routines ran.
BOOL WINAPI onConsoleEvent(DWORD)
{
    QMetaObject::invokeMethod(QCoreApplication::instance(), [] { endProgram(); }, Qt::QueuedConnection);
    Sleep(INFINITE);
    return TRUE;
}

} // namespace

void endProgramOnSignals()
{
    SetConsoleCtrlHandler(onConsoleEvent, TRUE);
}

#else

namespace {

// The handler only writes one byte here; the event loop reads it.
int signalPipe[2] = {-1, -1};

extern "C" void onEndSignal(int)
{
    const int saved = errno;
    const char byte = 1;
    [[maybe_unused]] const auto written = ::write(signalPipe[1], &byte, 1);
    errno = saved;
}

} // namespace

void endProgramOnSignals()
{
    if (signalPipe[0] >= 0 || ::pipe(signalPipe) != 0)
        return;
    for (int end : signalPipe) {
        ::fcntl(end, F_SETFD, FD_CLOEXEC);
        ::fcntl(end, F_SETFL, O_NONBLOCK); // a flood of signals never blocks the handler
    }
    auto* notifier = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, QCoreApplication::instance());
    QObject::connect(notifier, &QSocketNotifier::activated, [] {
        char byte;
        while (::read(signalPipe[0], &byte, 1) > 0) {
        }
        endProgram();
    });

    struct sigaction action = {};
    action.sa_handler = onEndSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int signal : {SIGTERM, SIGINT, SIGHUP}) {
        // One the starter chose to ignore stays ignored (nohup, a background job).
        struct sigaction before = {};
        if (sigaction(signal, nullptr, &before) == 0 && before.sa_handler == SIG_IGN)
            continue;
        sigaction(signal, &action, nullptr);
    }
}

#endif

} // namespace gui
