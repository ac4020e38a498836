#include "gui/controltoken.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSaveFile>
#include <QStandardPaths>

#include <algorithm>
#include <array>

namespace gui {

namespace {

constexpr qsizetype tokenBytes = 32;

bool isToken(const QByteArray& text)
{
    return text.size() == 2 * tokenBytes
        && std::all_of(text.begin(), text.end(), [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

} // namespace

ControlToken::ControlToken(QString file)
    : file_(std::move(file))
{
}

QString ControlToken::defaultFile()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation)).filePath("control-token");
}

QByteArray ControlToken::read() const
{
    QFile in(file_);
    if (!in.open(QIODevice::ReadOnly))
        return {};
    const QByteArray text = in.read(4 * tokenBytes).trimmed();
    return isToken(text) ? text : QByteArray();
}

QByteArray ControlToken::readOrMake()
{
    const QByteArray stored = read();
    return stored.isEmpty() ? regenerate() : stored;
}

QByteArray ControlToken::regenerate()
{
    // The system's source (getrandom, /dev/urandom, the Windows crypto API).
    std::array<quint32, tokenBytes / 4> words{};
    QRandomGenerator::system()->fillRange(words.data(), qsizetype(words.size()));
    const QByteArray token = QByteArray(reinterpret_cast<const char*>(words.data()), tokenBytes).toHex();

    const QString folder = QFileInfo(file_).absolutePath();
    if (!QDir().mkpath(folder))
        return {};
    QSaveFile out(file_);
    if (!out.open(QIODevice::WriteOnly))
        return {};
    // Owner-only before the secret is in it; the rename keeps the permissions.
    if (!out.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner)
        || out.write(token + '\n') != token.size() + 1) {
        out.cancelWriting();
        return {};
    }
    return out.commit() ? token : QByteArray();
}

} // namespace gui
