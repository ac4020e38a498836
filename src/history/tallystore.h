#pragma once
// The crash-safe copy of the tally: every change is written (atomically) to
// one file in the user's data folder, and a clean end of the program marks the
// file closed. A change after a quiet spell is written at once; the changes
// that follow it within the spacing are written together when it has passed.
// A file that was left open means the last run ended uncleanly; resumeTally()
// offers its tally back. The writes run on a thread of their own.
#include "core/tallymodel.h"
#include "history/savethread.h"

#include <QString>
#include <QTimer>

#include <atomic>


class TallyStore {
public:
    enum class Found {
        Nothing,
        // Left by a run that ended cleanly.
        Closed,
        // Left open: the run that wrote it ended uncleanly.
        Open,
        // Not a tally file, cut short, altered or empty.
        Damaged,
        // Written by a newer version: left untouched.
        Newer,
    };
    struct Previous {
        Found found = Found::Nothing;
        TallyState state; // for Closed and Open
    };

    // The least time between two writes: at most a few writes a second.
    static constexpr int writeSpacingMs = 300;

    // file defaults to "tally.state" in the user's data folder for this program.
    explicit TallyStore(QString file = defaultFile());
    ~TallyStore();

    Previous readPrevious() const;

    // From now on every change of tally is written; the tally as it stands
    // is written at once with writeNow, or when it has changed since it was
    // made. Marks the file closed at the program's clean end (its exit
    // routines). The store outlives the tally: it keeps the last state it saw.
    void follow(tally::Model& tally, bool writeNow);

    // Whether a change waits for the spacing to pass.
    bool pending() const { return pending_; }
    // Writes a waiting change now and returns once every write is on disk,
    // a failure reported.
    void writePending();
    // Writes the tally as last seen and marks the file closed.
    void close();

    // False after a write failed; the failure is reported once.
    bool writing() const { return !failed_; }
    const QString& file() const { return file_; }
    static QString defaultFile();

private:
    void write(bool closed);
    void changed(const TallyState& state);
    void spacingPassed();
    // On the window's thread, once a write has failed.
    void reportFailure();

    QString file_;
    TallyState last_;
    bool following_ = false;
    tally::Model::Listening listening_;
    bool failed_ = false;
    bool pending_ = false;
    // Runs for writeSpacingMs after each write.
    QTimer spacing_;
    // Set by the save thread, cleared once reported.
    std::atomic<bool> writeFailed_ = false;
    // Last: its thread ends before what it reports to goes.
    SaveThread saver_;
};
