/*
 * Tests the gui program helpers: exit routines, ending the program by call or by signal, writing
 * and checking files, run and current directories, system folders, window state codes and the tick
 * counter. main also acts as a child process: when VORLIX_END_PROGRAM_CHILD is set, it runs
 * endProgramChild instead of the tests. The end-program test starts this same executable with that
 * variable and checks the child's exit code and standard output. routineLog holds the marks that
 * first and second add, which the exit-routine test compares.
 */
#include "gui/endsignals.h"
#include "gui/program.h"
#include "gui/windows.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <csignal>
#include <cstdio>
#include <unistd.h>

using namespace std::string_literals;

namespace {

QString routineLog;
void first() { routineLog += "1"; }
void second() { routineLog += "2"; }

// Run as a child process: endProgram(), or one of the end signals once the
// event loop runs, must end it at once with code 0, after the windows are
// gone and the routines have run, in that order.
int endProgramChild(int argc, char** argv, int endSignal)
{
    QApplication app(argc, argv);
    // The signal handlers are installed before any window exists and before the loop starts, so a
    // raised signal is always handled.
    gui::endProgramOnSignals();
    auto* window = new QWidget;
    window->setAttribute(Qt::WA_DeleteOnClose);
    QObject::connect(window, &QObject::destroyed, [] { std::printf("window destroyed\n"); });
    window->show();
    // This stack window prints nothing when destroyed, so the expected output shows that only the
    // heap window with WA_DeleteOnClose is destroyed before the routines run.
    QWidget owned; // owned by this frame: hidden, never deleted by the run time
    owned.show();
    gui::registerExitRoutine([] { std::printf("routine A\n"); });
    gui::registerExitRoutine([] { std::printf("routine B\n"); });
    // With code 0, endProgram is called before exec and must not return. Otherwise the timer
    // raises the signal once the loop is running.
    if (endSignal == 0)
        gui::endProgram();
    QTimer::singleShot(0, [endSignal] { ::raise(endSignal); });
    app.exec();
    // Reaching this line prints an extra line and returns 3, and the parent test treats both as
    // failures.
    std::printf("event loop ended by itself\n");
    return 3;
}

QByteArray readAll(const QString& path)
{
    QFile file(path);
    // A missing file reads as a marker that can never equal the expected content.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

} // namespace

class ProgramTest : public QObject {
    Q_OBJECT
private slots:
    void exitRoutinesRunOnceInRegistrationOrder()
    {
        // second is registered, then first, then second again. The result "21" shows that routines
        // run in registration order, that the duplicate is ignored, and that a second
        // runExitRoutines call runs nothing.
        gui::registerExitRoutine(&second);
        gui::registerExitRoutine(&first);
        gui::registerExitRoutine(&second); // no effect
        gui::runExitRoutines();
        gui::runExitRoutines();
        QCOMPARE(routineLog, QString("21"));
    }

    void endProgramDestroysWindowsRunsRoutinesAndExitsZero_data()
    {
        QTest::addColumn<int>("endSignal");
        QTest::newRow("called") << 0;
        QTest::newRow("SIGTERM (logout, kill)") << int(SIGTERM);
        QTest::newRow("SIGINT (Ctrl+C)") << int(SIGINT);
        QTest::newRow("SIGHUP (terminal closed)") << int(SIGHUP);
    }
    void endProgramDestroysWindowsRunsRoutinesAndExitsZero()
    {
        QFETCH(int, endSignal);
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("VORLIX_END_PROGRAM_CHILD", QString::number(endSignal));
        child.setProcessEnvironment(env);
        // The child is this same test executable; the environment variable sends it into
        // endProgramChild.
        child.start(QCoreApplication::applicationFilePath(), {});
        // The 30 second limit turns a hung child into a failure instead of a stalled run.
        QVERIFY(child.waitForFinished(30000));
        QCOMPARE(child.exitStatus(), QProcess::NormalExit);
        QCOMPARE(child.exitCode(), 0);
        // The exact output pins the order: the window is destroyed first, then routine A, then
        // routine B, with nothing printed after exec.
        QCOMPARE(child.readAllStandardOutput(), QByteArray("window destroyed\nroutine A\nroutine B\n"));
    }

    void writeBytesCreatesOrReplaces()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("jedata.dll");
        QVERIFY(!gui::fileExists(path));
        QVERIFY(gui::writeBytes(path, "a longer first content"s));
        QVERIFY(gui::fileExists(path));
        // The std::string literal keeps the leading NUL, so 6 bytes are written. Reading back
        // exactly those bytes shows that the longer earlier content was cut off and that binary
        // data survives.
        QVERIFY(gui::writeBytes(path, "\0short"s));
        QCOMPARE(readAll(path), QByteArray("\0short", 6));
        QVERIFY(gui::writeBytes(path, ""s));
        QCOMPARE(readAll(path), QByteArray());
    }

    void writeBytesReportsFailure()
    {
        QTemporaryDir dir;
        // Writing fails when the parent folders do not exist, and when the path is a folder.
        QVERIFY(!gui::writeBytes(dir.filePath("missing/folder/file"), "x"s));
        QVERIFY(!gui::writeBytes(dir.path(), "x"s)); // a folder is not a file
        // As root, permission bits do not stop the write, so the read-only case is skipped.
        if (geteuid() == 0)
            QSKIP("root writes into read-only folders");
        QDir(dir.path()).mkdir("locked");
        const QString locked = dir.filePath("locked");
        QFile::setPermissions(locked, QFile::ReadOwner | QFile::ExeOwner);
        QVERIFY(!gui::writeBytes(locked + "/new.dll", "x"s));
        // Write permission is given back so that QTemporaryDir can remove the folder.
        QFile::setPermissions(locked, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    void fileExistsOnlyForFiles()
    {
        QTemporaryDir dir;
        QVERIFY(!gui::fileExists(""));
        QVERIFY(!gui::fileExists(dir.path()));
        QVERIFY(gui::writeBytes(dir.filePath("f"), "x"s));
        QVERIFY(gui::fileExists(dir.filePath("f")));
    }

    void directories()
    {
        // runDirectory is the executable's absolute folder with native separators and no trailing
        // separator.
        QCOMPARE(gui::runDirectory(), QDir::toNativeSeparators(QFileInfo(QCoreApplication::applicationFilePath()).absolutePath()));
        QVERIFY(!gui::runDirectory().endsWith(QDir::separator()));
        QTemporaryDir dir;
        const QString before = QDir::currentPath();
        QDir::setCurrent(dir.path());
        // The expected value is the canonical path of the temporary folder.
        QCOMPARE(gui::currentDirectory(), QDir::toNativeSeparators(QDir(dir.path()).canonicalPath()));
        QDir::setCurrent(before);
    }

    void systemFolders_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<bool>("system");
        // /usr, folders under it and /bin count as system folders. A name that only shares the
        // prefix does not, nor a path that leaves /usr through "..", nor home, /opt or the root.
        QTest::newRow("the package's /usr/bin") << QStringLiteral("/usr/bin") << true;
        QTest::newRow("/usr/local/bin") << QStringLiteral("/usr/local/bin") << true;
        QTest::newRow("/bin") << QStringLiteral("/bin") << true;
        QTest::newRow("/usr itself") << QStringLiteral("/usr") << true;
        QTest::newRow("a name that only starts alike") << QStringLiteral("/usrx/bin") << false;
        QTest::newRow("out of /usr by ..") << QStringLiteral("/usr/bin/../../tmp/vorlix") << false;
        QTest::newRow("a home folder") << QStringLiteral("/home/host/vorlix") << false;
        QTest::newRow("/opt") << QStringLiteral("/opt/vorlix") << false;
        QTest::newRow("the root") << QStringLiteral("/") << false;
    }
    void systemFolders()
    {
        QFETCH(QString, folder);
        QFETCH(bool, system);
        QCOMPARE(gui::isSystemFolder(folder), system);
    }

    void windowStateCodes_data()
    {
        QTest::addColumn<int>("written");
        QTest::addColumn<int>("read");
        // Each row gives the code written and the code read back: 1 restores and centres the
        // window and then reads as 0.
        QTest::newRow("normal") << 0 << 0;
        QTest::newRow("restore and centre") << 1 << 0;
        QTest::newRow("minimised") << 2 << 2;
        QTest::newRow("maximised") << 3 << 3;
    }
    void windowStateCodes()
    {
        QFETCH(int, written);
        QFETCH(int, read);
        QWidget window;
        window.resize(200, 100);
        window.move(0, 0);
        window.show();
        // The window is maximised first, so that every written code starts from the same maximised
        // state.
        gui::setWindowState(&window, 3);
        gui::setWindowState(&window, written);
        QCOMPARE(gui::windowState(&window), read);
        if (written == 1) {
            const QRect area = window.screen()->availableGeometry();
            // Centring is checked against the screen's available area, within one pixel, once the
            // window manager has moved the window.
            QTRY_VERIFY(qAbs(window.frameGeometry().center().x() - area.center().x()) <= 1);
            QVERIFY(qAbs(window.frameGeometry().center().y() - area.center().y()) <= 1);
        }
    }

    void tickCountAdvances()
    {
        const std::uint32_t before = gui::tickCount();
        QTest::qWait(30);
        // Unsigned subtraction still gives the right elapsed time if the counter wraps. The 25 to
        // 5000 range allows for timer slack after a 30 ms wait.
        const std::uint32_t elapsed = gui::tickCount() - before;
        QVERIFY2(elapsed >= 25 && elapsed < 5000, qPrintable(QString::number(elapsed)));
    }
};

int main(int argc, char** argv)
{
    // This environment variable is only set by the end-program test when it starts the child
    // process.
    if (qEnvironmentVariableIsSet("VORLIX_END_PROGRAM_CHILD"))
        return endProgramChild(argc, argv, qEnvironmentVariableIntValue("VORLIX_END_PROGRAM_CHILD"));
    QApplication app(argc, argv);
    ProgramTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "program_test.moc"
