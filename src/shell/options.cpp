#include "shell/options.h"

#include <algorithm>

namespace shell {

Options parseOptions(const QStringList& arguments)
{
    Options options;
    const QString overlay = QStringLiteral("--overlay=");
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        if (argument == "--send") {
            // Everything after it is the command, a banner text included.
            options.send = arguments.mid(i + 1);
            break;
        }
        if (argument == "--help" || argument == "-h") {
            options.help = true;
        } else if (argument.startsWith(overlay)) {
            bool number = false;
            const QString value = argument.mid(overlay.size());
            const uint port = value.toUInt(&number);
            const bool digitsOnly = !value.isEmpty() && std::all_of(value.begin(), value.end(), [](QChar c) { return c.isDigit(); });
            if (!number || !digitsOnly || port == 0 || port > 65535)
                options.error = QStringLiteral("--overlay needs a port from 1 to 65535, not \"%1\"").arg(value);
            else
                options.overlayPort = quint16(port);
        } else if (argument == "--overlay") {
            options.error = QStringLiteral("--overlay needs a port: --overlay=PORT");
        }
    }
    return options;
}

QString helpText(const QString& keys)
{
    return QStringLiteral(
        "Usage: vorlix [options]\n"
        "  --overlay=PORT  show the tally and the banner as a page for the streaming\n"
        "                  software at http://127.0.0.1:PORT/ for this run (another\n"
        "                  free port if PORT is taken; the address is printed)\n"
        "  --send COMMAND  send a command to the running Vorlix, print its answer and\n"
        "                  end (control by other programs must be on):\n"
        "                  state | add 1|2 AMOUNT | undo | redo | reset | banner TEXT |\n"
        "                  round start [SECONDS] | round pause | round resume | round end\n"
        "  -h, --help      print this help and end\n")
        + (keys.isEmpty() ? QString() : u'\n' + keys);
}

} // namespace shell
