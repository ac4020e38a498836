#include "shell/onecopy.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

#ifdef Q_OS_UNIX
#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>
#endif

namespace shell {

namespace {

#ifdef Q_OS_UNIX
// The handler only writes one byte here; the event loop reads it.
int callPipe[2] = {-1, -1};

extern "C" void onCalledSignal(int)
{
    const int saved = errno;
    const char byte = 1;
    [[maybe_unused]] const auto written = ::write(callPipe[1], &byte, 1);
    errno = saved;
}
#endif

void answerCalls(std::function<void()> onCalled)
{
#ifdef Q_OS_UNIX
    if (callPipe[0] >= 0 || ::pipe(callPipe) != 0)
        return;
    for (int end : callPipe) {
        ::fcntl(end, F_SETFD, FD_CLOEXEC);
        ::fcntl(end, F_SETFL, O_NONBLOCK); // many calls at once never block the handler
    }
    auto* notifier = new QSocketNotifier(callPipe[0], QSocketNotifier::Read, QCoreApplication::instance());
    QObject::connect(notifier, &QSocketNotifier::activated, notifier, [onCalled = std::move(onCalled)] {
        char byte;
        while (::read(callPipe[0], &byte, 1) > 0) {
        }
        onCalled();
    });
    struct sigaction action = {};
    action.sa_handler = onCalledSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    ::sigaction(SIGUSR1, &action, nullptr);
#else
    Q_UNUSED(onCalled);
#endif
}

} // namespace

OneCopy::OneCopy(const QString& folder, std::function<void()> onCalled)
    : lock_(QDir(folder).filePath(QStringLiteral("running.lock")))
{
    // Answering first: a copy that finds the lock taken may call at once.
    answerCalls(std::move(onCalled));
    // Held for the whole run: only a copy that no longer runs leaves it stale.
    lock_.setStaleLockTime(0);
    if (QDir().mkpath(folder) && !lock_.tryLock(0))
        first_ = lock_.error() != QLockFile::LockFailedError;
}

QString OneCopy::defaultFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

bool OneCopy::callFirst()
{
#ifdef Q_OS_UNIX
    qint64 pid = 0;
    return lock_.getLockInfo(&pid, nullptr, nullptr) && pid > 0 && ::kill(pid_t(pid), SIGUSR1) == 0;
#else
    return false;
#endif
}

} // namespace shell
