#include "shell/fontconfigpreload.h"

#include "gui/look.h"

#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QTest>

class FontConfigPreloadTest : public QObject {
    Q_OBJECT
private slots:
    // First in this process: Qt's first font lookup, after the wait, works on
    // the configuration the preload read, the program's own face in it, which
    // Qt opens by name as if it had been handed the face itself.
    void fontsAreFoundAfterTheWait()
    {
        shell::FontConfigPreload preload(gui::programSongFace(), QFile::encodeName(gui::programSongFaceName()));
        preload.wait();
        preload.wait(); // a second wait is no error
        QVERIFY(!QFontDatabase::families().isEmpty());
        QFont cut(QStringLiteral("Vorlix Bitmap Song"));
        cut.setPixelSize(12);
        cut.setStyleStrategy(QFont::NoFontMerging);
        QCOMPARE(QFontInfo(cut).family(), cut.family());
        QVERIFY(QFontMetrics(cut).inFont(QChar(u'棒')));
        QCOMPARE(QFontMetrics(cut).height(), 15);
    }

    // Dropped without a wait: the thread is joined, not left to end the
    // process. A face fontconfig cannot read is left out.
    void droppedPreloadEndsCleanly()
    {
        { shell::FontConfigPreload preload(QByteArrayLiteral("not a face"), QByteArrayLiteral(":/junk")); }
        QVERIFY(!QFontDatabase::families().isEmpty());
    }
};

QTEST_MAIN(FontConfigPreloadTest)
#include "fontconfigpreload_test.moc"
