#include "shell/onecopy.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

class OneCopyTest : public QObject {
    Q_OBJECT
private slots:
    // The only test that answers calls: a process answers with the handler of
    // its first copy.
    void secondCopyCallsTheFirst()
    {
        QTemporaryDir home;
        int calls = 0;
        shell::OneCopy first(home.path(), [&calls] { ++calls; });
        QVERIFY(first.first());
        shell::OneCopy second(home.path(), [] {});
        QVERIFY(!second.first());
        QVERIFY(second.callFirst());
        QTRY_COMPARE(calls, 1);
    }

    void lockEndsWithItsHolder()
    {
        QTemporaryDir home;
        { shell::OneCopy first(home.path(), [] {}); }
        shell::OneCopy next(home.path(), [] {});
        QVERIFY(next.first());
    }

    // A file left by a copy that was killed names a process that holds nothing.
    void fileLeftByKilledCopyIsNoObstacle()
    {
        QTemporaryDir home;
        QFile left(home.filePath(QStringLiteral("running.lock")));
        QVERIFY(left.open(QIODevice::WriteOnly));
        left.write("1\n");
        left.close();
        shell::OneCopy next(home.path(), [] {});
        QVERIFY(next.first());
        shell::OneCopy later(home.path(), [] {});
        QVERIFY(!later.first());
    }

    // No folder can be made under a file: every copy runs.
    void noLockWithoutFolderLetsEveryCopyRun()
    {
        QTemporaryDir home;
        QFile file(home.filePath(QStringLiteral("file")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        const QString folder = home.filePath(QStringLiteral("file/vorlix"));
        shell::OneCopy first(folder, [] {});
        shell::OneCopy second(folder, [] {});
        QVERIFY(first.first());
        QVERIFY(second.first());
        QVERIFY(!second.callFirst());
    }
};

QTEST_GUILESS_MAIN(OneCopyTest)
#include "onecopy_test.moc"
