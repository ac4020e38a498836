#pragma once
// The ways a session or a terminal asks a program to end: SIGTERM, SIGINT and
// SIGHUP (a logout, Ctrl+C, a closed terminal), on Windows the console's
// close, Ctrl+C, logoff and shutdown events. Each ends the program as
// endProgram() does: windows destroyed, exit routines run, exit code 0. A
// signal that the program was started with ignored (nohup) stays ignored.
// (A Windows session's end reaches the program as Qt's quit, after which
// main() runs the same steps.)

namespace gui {

// Installs the handlers once the application object exists; the request is
// acted on by the event loop, so a signal during start-up waits for it.
void endProgramOnSignals();

} // namespace gui
