#pragma once
// The secret other programs must send to control the tally: 256 bits from
// the system's cryptographic random source, as 64 hex digits, kept in a file
// of its own in the user's configuration folder that only the user can read.
#include <QByteArray>
#include <QString>

namespace gui {

class ControlToken {
public:
    // file defaults to "control-token" beside the settings file.
    explicit ControlToken(QString file = defaultFile());

    // The stored token; empty when there is none or the file is not one of ours.
    QByteArray read() const;
    // The stored token, made and stored first when there is none.
    QByteArray readOrMake();
    // Replaces the stored token with a new one; empty when it could not be
    // stored (the old one then stays).
    QByteArray regenerate();

    const QString& file() const { return file_; }
    static QString defaultFile();

private:
    QString file_;
};

} // namespace gui
