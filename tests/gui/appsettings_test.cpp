#include "gui/appsettings.h"
#include "support/files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

using support::writeFile;

class AppSettingsTest : public QObject {
    Q_OBJECT
private slots:
    void read_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("overlay");
        QTest::newRow("stored text") << QByteArray("{\"overlay\": \"on\", \"port\": \"17394\"}") << "on";
        QTest::newRow("Chinese text") << QByteArray("{\"overlay\": \"\xE5\xBC\x80\"}") << QString::fromUtf8("\xE5\xBC\x80");
        QTest::newRow("missing file") << QByteArray() << "none";
        QTest::newRow("cut-off file") << QByteArray("{\"overlay\": \"o") << "none";
        QTest::newRow("not an object") << QByteArray("[\"overlay\", \"on\"]") << "none";
        QTest::newRow("value not a text") << QByteArray("{\"overlay\": 1}") << "none";
        QTest::newRow("binary junk") << QByteArray("\x00\xff\xfe{", 4) << "none";
    }

    void read()
    {
        QFETCH(QByteArray, file);
        QFETCH(QString, overlay);
        QTemporaryDir dir;
        const QString path = dir.filePath("settings.json");
        if (!file.isEmpty())
            writeFile(path, file);
        QCOMPARE(gui::AppSettings(path).value("overlay", "none"), overlay);
    }

    // The file is read when a value is first asked for, not when the object
    // is made, so making one at start-up costs no file access.
    void readsOnFirstUse()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("settings.json");
        gui::AppSettings settings(path);
        writeFile(path, "{\"port\": \"18000\"}");
        QCOMPARE(settings.value("port"), "18000");
    }

    void writtenValuesReadBackInANewRun()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("config/vorlix/settings.json");
        {
            gui::AppSettings settings(path);
            QVERIFY(settings.setValue("overlay", "on"));
            QVERIFY(settings.setValue("port", "18000"));
            QVERIFY(settings.setValue("overlay", "off"));
        }
        gui::AppSettings again(path);
        QCOMPARE(again.value("overlay"), "off");
        QCOMPARE(again.value("port"), "18000");
        QCOMPARE(again.value("shortcuts", "unset"), "unset");
    }

    // The overlay's switch and the control switch each hold their own
    // settings object: neither write drops the other's key.
    void twoWritersKeepEachOthersKeys()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("settings.json");
        gui::AppSettings overlay(path);
        gui::AppSettings control(path);
        QCOMPARE(overlay.value("overlay", "none"), "none");
        QVERIFY(control.setValue("control", "on"));
        QVERIFY(overlay.setValue("overlay", "off"));
        gui::AppSettings again(path);
        QCOMPARE(again.value("control"), "on");
        QCOMPARE(again.value("overlay"), "off");
    }

    // Writing over a damaged file keeps nothing of it and leaves a good file.
    void writeReplacesADamagedFile()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("settings.json");
        writeFile(path, "{\"port\": \"1");
        gui::AppSettings settings(path);
        QVERIFY(settings.setValue("overlay", "on"));
        gui::AppSettings again(path);
        QCOMPARE(again.value("overlay"), "on");
        QCOMPARE(again.value("port", "unset"), "unset");
    }

    // A write that cannot happen is reported (here a folder stands where the
    // file goes); the value stays in memory for this run.
    void failedWriteIsReported()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("settings.json");
        QVERIFY(QDir().mkpath(dir.filePath("settings.json/inside")));
        gui::AppSettings settings(path);
        QVERIFY(!settings.setValue("overlay", "on"));
        QCOMPARE(settings.value("overlay"), "on");
        QVERIFY(QFileInfo(path).isDir());
    }
};

QTEST_GUILESS_MAIN(AppSettingsTest)
#include "appsettings_test.moc"
