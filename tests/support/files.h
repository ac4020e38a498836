#pragma once
// Whole-file helpers for tests of the files the program reads and writes, and
// a stretch without root's privilege for its permission checks.
#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTest>

#include <sys/fsuid.h>
#include <unistd.h>

namespace support {

// Writes bytes as the whole of path; the calling test fails if it cannot.
inline void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
}

// The whole of path, or "<none>" when it cannot be read: the tables spell
// "no file" that way.
inline QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<none>");
}

// Root passes every permission check; for this thread's file access it becomes
// an ordinary user while the object lives.
class Unprivileged {
public:
    Unprivileged() { if (geteuid() == 0) setfsuid(65534); }
    ~Unprivileged() { if (geteuid() == 0) setfsuid(0); }
    Unprivileged(const Unprivileged&) = delete;
    Unprivileged& operator=(const Unprivileged&) = delete;
};

} // namespace support
