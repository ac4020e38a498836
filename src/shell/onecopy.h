#pragma once
// One copy of the program per user: two copies would write one crash-safe
// tally over each other and fight over the global shortcuts and the overlay's
// port. The first copy holds a lock in the user's data folder; a copy started
// while it runs (a second click on the menu entry) asks it to bring its window
// forward, and ends. The request is a signal (SIGUSR1) to the process the lock
// names, so the first copy loads nothing for it.
#include <QString>

#include <functional>
#include <memory>

class QLockFile;

namespace shell {

class OneCopy {
public:
    // Makes the first copy answer a later one's request with onCalled (run by
    // the event loop), then takes the lock in folder (made when missing). A
    // folder where no lock can be made (read-only) lets every copy run: the
    // tally store reports that it cannot write there.
    OneCopy(const QString& folder, std::function<void()> onCalled);
    ~OneCopy();
    OneCopy(const OneCopy&) = delete;
    OneCopy& operator=(const OneCopy&) = delete;

    // False when another running copy holds the lock.
    bool first() const { return first_; }
    // In a later copy: asks the first to come forward; false when it could
    // not be reached.
    bool callFirst();

    static QString defaultFolder();

private:
    bool first_ = true;
#ifdef Q_OS_UNIX
    // The lock file, open for the whole run; the system drops the lock when
    // the process ends, however it ends.
    int file_ = -1;
#else
    std::unique_ptr<QLockFile> lock_;
#endif
};

} // namespace shell
