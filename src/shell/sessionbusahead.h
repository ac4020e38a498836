#pragma once
// Qt's accessibility bridge connects to the session bus the first time a
// control reports a change (the form's read-only fields do as they are built),
// and the window waits for the connection: 10 to 20 ms where no bus runs, as
// D-Bus first tries to start one. Asked for on a second thread as soon as the
// application exists, the connection is made while the window is built, and
// the bridge finds it made (or found missing).
#include <thread>

namespace shell {

class SessionBusAhead {
public:
    // Call it once the application exists; it must end before the application.
    SessionBusAhead();
    // Waits for the connection to be made or found missing.
    ~SessionBusAhead();
    SessionBusAhead(const SessionBusAhead&) = delete;
    SessionBusAhead& operator=(const SessionBusAhead&) = delete;

private:
    std::thread thread_;
};

} // namespace shell
