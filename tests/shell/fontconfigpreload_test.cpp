#include "shell/fontconfigpreload.h"

#include <QFontDatabase>
#include <QTest>

class FontConfigPreloadTest : public QObject {
    Q_OBJECT
private slots:
    // First in this process: Qt's first font lookup, after the wait, works on
    // the configuration the preload read.
    void fontsAreFoundAfterTheWait()
    {
        shell::FontConfigPreload preload;
        preload.wait();
        preload.wait(); // a second wait is no error
        QVERIFY(!QFontDatabase::families().isEmpty());
    }

    // Dropped without a wait: the thread is joined, not left to end the process.
    void droppedPreloadEndsCleanly()
    {
        { shell::FontConfigPreload preload; }
        QVERIFY(!QFontDatabase::families().isEmpty());
    }
};

QTEST_MAIN(FontConfigPreloadTest)
#include "fontconfigpreload_test.moc"
