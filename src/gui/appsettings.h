#pragma once
// The program's own settings (features such as the overlay and shortcuts), a
// small key -> text table in one file of the user's configuration folder. Read
// on first use; every change rewrites the file atomically. A damaged or
// unreadable file counts as empty, so a bad file never stops the program.
#include <QHash>
#include <QString>

namespace gui {

class AppSettings {
public:
    // file defaults to "settings.json" in the user's configuration folder for
    // this program.
    explicit AppSettings(QString file = defaultFile());

    // The text stored under key, or fallback when there is none.
    QString value(const QString& key, const QString& fallback = {}) const;
    // Stores value under key and writes the file, keeping the other keys as
    // the file has them now; false when the file could not be written (the
    // table in memory keeps the new value).
    bool setValue(const QString& key, const QString& value);

    const QString& file() const { return file_; }
    static QString defaultFile();

private:
    void load() const;

    QString file_;
    mutable bool loaded_ = false;
    mutable QHash<QString, QString> values_;
};

} // namespace gui
