#pragma once
// The tally's change announcement, a QObject of its own because the tally's
// handlers carry names moc cannot read.
#include <QObject>

class TallyNotifier : public QObject {
    Q_OBJECT
signals:
    // Once per change of the tally's state, whoever made it: one of the
    // tally's handlers, apply(), or the host typing (announced once the
    // event that changed the text is done, so a paste cut by the typing limit
    // counts once).
    void changed();
};
