#include "shell/fontconfigpreload.h"

#include <QFontDatabase>
#include <QTest>

class FontConfigPreloadTest : public QObject {
    Q_OBJECT
private slots:
    // First in this process: the lookup below meets the configuration while
    // the preload may still be reading it.
    void fontLookupWhileReadingFindsTheFonts()
    {
        shell::FontConfigPreload preload;
        QVERIFY(!QFontDatabase::families().isEmpty());
        preload.wait();
        preload.wait(); // a second wait is no error
        QVERIFY(QFontDatabase::hasFamily(QFontDatabase::families().first()));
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
