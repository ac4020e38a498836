#pragma once
// The record of ended PK rounds: rounds.csv in the user's data folder, UTF-8
// with a byte-order mark (spreadsheet programs then read the Chinese), one
// heading line and a line per round, oldest first. Every change rewrites the
// file atomically. A file that does not read as such a record is moved aside
// beside it, never overwritten.
#include <QList>
#include <QString>

struct RoundLine {
    QString start;
    QString end;
    QString length;
    QString lollipopName;
    QString duckName;
    QString lollipopTotal;
    QString duckTotal;
    // The winning team's name, or "平局".
    QString winner;

    bool operator==(const RoundLine&) const = default;
};

class RoundRecord {
public:
    // file defaults to "rounds.csv" in the user's data folder for this program.
    explicit RoundRecord(QString file = defaultFile());

    // Oldest first. The file is read at the first call.
    const QList<RoundLine>& lines();
    // Adds a line; with unlessPresent, not when a line with the same start
    // is there already. False when the file could not be written (the line
    // is kept in memory all the same).
    bool append(const RoundLine& line, bool unlessPresent = false);
    // Empties the record; false when the file could not be written.
    bool clear();
    // The record as it stands, in the file's own form, to path.
    bool exportTo(const QString& path);

    // Where a damaged file was moved at the first read; empty if it was not.
    const QString& keptAside() const { return keptAside_; }
    // Whether the damaged file could not be moved aside: then nothing is written.
    bool stuck() const { return stuck_; }
    const QString& file() const { return file_; }
    static QString defaultFile();
    static const QStringList& headings();

private:
    void load();
    QByteArray bytes() const;
    bool write();

    QString file_;
    bool loaded_ = false;
    bool stuck_ = false;
    QString keptAside_;
    QList<RoundLine> lines_;
};
