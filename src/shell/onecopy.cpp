#include "shell/onecopy.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

#ifdef Q_OS_UNIX
#include <QFile>
#include <QSocketNotifier>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <sys/file.h>
#include <thread>
#include <unistd.h>
#else
#include <QLockFile>
#endif

namespace shell {

namespace {

const QString lockName = QStringLiteral("running.lock");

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

// The pid the holder wrote into the lock file; 0 while it has written none.
pid_t holderPid(int file)
{
    char text[24] = {};
    const ssize_t length = ::pread(file, text, sizeof text - 1, 0);
    return length > 0 ? pid_t(std::atol(text)) : 0;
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
{
    // Answering first: a copy that finds the lock taken may call at once.
    answerCalls(std::move(onCalled));
    if (!QDir().mkpath(folder))
        return;
    const QString path = QDir(folder).filePath(lockName);
#ifdef Q_OS_UNIX
    // A lock the system holds rather than a file's presence: nothing is left
    // stale by a crash, and taking it writes nothing the disk must flush
    // before the window can show.
    file_ = ::open(QFile::encodeName(path).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (file_ < 0)
        return;
    if (::flock(file_, LOCK_EX | LOCK_NB) != 0) {
        first_ = errno != EWOULDBLOCK;
        return;
    }
    const QByteArray pid = QByteArray::number(qint64(::getpid())) + '\n';
    if (::ftruncate(file_, 0) == 0) {
        [[maybe_unused]] const auto written = ::pwrite(file_, pid.constData(), size_t(pid.size()), 0);
    }
#else
    lock_ = std::make_unique<QLockFile>(path);
    // Held for the whole run: only a copy that no longer runs leaves it stale.
    lock_->setStaleLockTime(0);
    if (!lock_->tryLock(0))
        first_ = lock_->error() != QLockFile::LockFailedError;
#endif
}

OneCopy::~OneCopy()
{
#ifdef Q_OS_UNIX
    if (file_ >= 0)
        ::close(file_);
#endif
}

QString OneCopy::defaultFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

bool OneCopy::callFirst()
{
#ifdef Q_OS_UNIX
    if (file_ < 0)
        return false;
    // The holder writes its pid just after it takes the lock; a copy started
    // in that moment waits for it a little.
    pid_t pid = holderPid(file_);
    for (int tries = 0; pid <= 0 && tries < 50; ++tries) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        pid = holderPid(file_);
    }
    return pid > 0 && ::kill(pid, SIGUSR1) == 0;
#else
    return false;
#endif
}

} // namespace shell
