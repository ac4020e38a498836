#pragma once
// The command line. The program needs none; hosts who start their setup from
// a script may turn the overlay on for one run, and scripts may send the
// running program a control command.
//   --overlay=PORT   show the tally to the streaming software on that port
//   --send COMMAND…  send a command to the running program and end
//   --help           print the options and the quick-add keys, and end
// Other arguments are ignored, as they always were.
#include <QString>
#include <QStringList>

#include <optional>

namespace shell {

struct Options {
    bool help = false;
    std::optional<quint16> overlayPort;
    std::optional<QStringList> send; // the words after --send
    QString error; // what was wrong, for the host; empty when nothing was
};

// arguments as in argv, the program's name first.
Options parseOptions(const QStringList& arguments);
// keys: the quick-add keys in force, listed after the options.
QString helpText(const QString& keys = {});

} // namespace shell
