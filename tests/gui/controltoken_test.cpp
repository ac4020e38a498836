// The control token's file: made on first use with 256 random bits, readable
// by its owner only (also when a new one replaces it), and a damaged file is
// no token.
#include "gui/controltoken.h"
#include "support/files.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

namespace {

constexpr QFileDevice::Permissions ownerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

QFileDevice::Permissions permissions(const QString& path)
{
    // ReadUser and friends repeat the owner's bits for the running user.
    return QFile::permissions(path) & ~(QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ExeUser);
}

} // namespace

class ControlTokenTest : public QObject {
    Q_OBJECT
private slots:
    void madeOnFirstUseOwnerOnly()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("config/vorlix/control-token");
        gui::ControlToken token(path);
        QVERIFY(token.read().isEmpty());
        QVERIFY(!QFile::exists(path));

        const QByteArray made = token.readOrMake();
        QCOMPARE(made.size(), 64);
        QVERIFY(QByteArray::fromHex(made).toHex() == made);
        QCOMPARE(permissions(path), ownerOnly);
        // Kept: the next run reads the same token.
        QCOMPARE(gui::ControlToken(path).readOrMake(), made);
    }

    void regenerationReplacesItOwnerOnly()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("control-token");
        gui::ControlToken token(path);
        const QByteArray first = token.readOrMake();
        // Even over a file someone left readable.
        QVERIFY(QFile::setPermissions(path, ownerOnly | QFileDevice::ReadGroup | QFileDevice::ReadOther));
        const QByteArray second = token.regenerate();
        QCOMPARE(second.size(), 64);
        QVERIFY(second != first);
        QCOMPARE(token.read(), second);
        QCOMPARE(permissions(path), ownerOnly);
    }

    void tokensDiffer()
    {
        QTemporaryDir dir;
        gui::ControlToken token(dir.filePath("control-token"));
        QSet<QByteArray> seen;
        for (int i = 0; i < 20; ++i)
            seen.insert(token.regenerate());
        QCOMPARE(seen.size(), 20);
    }

    void damagedFileIsNoToken_data()
    {
        QTest::addColumn<QByteArray>("contents");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("cut short") << QByteArray(63, 'a');
        QTest::newRow("not hex") << QByteArray(64, 'z');
        QTest::newRow("capitals") << QByteArray(64, 'A');
        QTest::newRow("too long") << QByteArray(65, 'a');
    }

    void damagedFileIsNoToken()
    {
        QFETCH(QByteArray, contents);
        QTemporaryDir dir;
        const QString path = dir.filePath("control-token");
        support::writeFile(path, contents);
        gui::ControlToken token(path);
        QVERIFY(token.read().isEmpty());
        // The first use replaces it with a good one.
        QCOMPARE(token.readOrMake().size(), 64);
    }

    void unwritableFolderGivesNoToken()
    {
        QTemporaryDir dir;
        support::writeFile(dir.filePath("file"), "x");
        // A folder that cannot exist: its parent is a file.
        gui::ControlToken token(dir.filePath("file/control-token"));
        QVERIFY(token.readOrMake().isEmpty());
    }
};

QTEST_GUILESS_MAIN(ControlTokenTest)
#include "controltoken_test.moc"
