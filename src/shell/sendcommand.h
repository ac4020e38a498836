#pragma once
// "vorlix --send COMMAND…": one control request to the Vorlix already
// running, with the port and the token it left in the configuration folder.
// Prints the answer and returns the exit status:
//   0 done   1 refused by Vorlix   2 bad command   3 Vorlix not running
//   4 control by other programs is off (or was never turned on)
#include <QStringList>

namespace shell {

int sendCommand(const QStringList& words);

} // namespace shell
