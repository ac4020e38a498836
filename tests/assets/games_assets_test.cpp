// The games draw these pictures unscaled at fixed places and play the sound
// as it is: each must be embedded under its path with the exact size, the
// transparency the game relies on, and a WAV header Qt Multimedia accepts.
#include <QFile>
#include <QImage>
#include <QSoundEffect>
#include <QTest>
#include <QtEndian>

// Runs one data-driven check over every picture, then two checks on the sound: one reads the WAV
// header bytes directly, and one asks QSoundEffect to load the file.
class GamesAssetsTest : public QObject {
    Q_OBJECT

private slots:
    void picture_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("transparentCorner");
        // Adds six rows, "face 1" to "face 6", for ":/dice/face1.png" to ":/dice/face6.png". Each
        // is 65x65 and its top-left pixel must be fully transparent.
        for (int value = 1; value <= 6; ++value)
            QTest::addRow("face %d", value) << QString(":/dice/face%1.png").arg(value) << QSize(65, 65) << true;
        QTest::newRow("cover") << ":/dice/cover.png" << QSize(275, 200) << false;
        QTest::newRow("notice") << ":/prank/topup_notice.png" << QSize(440, 299) << false;
        // The nested loops add one row for every pairing of the two glyphs with the three states,
        // which is six rows, for example ":/prank/close_pressed.png". All are 27x30 and opaque in
        // the corner.
        for (const char* glyph : {"minimise", "close"})
            for (const char* state : {"normal", "hover", "pressed"})
                QTest::addRow("%s %s", glyph, state)
                    << QString(":/prank/%1_%2.png").arg(glyph, state) << QSize(27, 30) << false;
        QTest::newRow("check balance") << ":/prank/check_balance.png" << QSize(55, 20) << false;
        QTest::newRow("icon") << ":/prank/notice_icon.png" << QSize(64, 64) << true;
        QTest::newRow("photo") << ":/prank/prank_photo.png" << QSize(300, 300) << false;
    }

    void picture()
    {
        QFETCH(QString, path);
        QFETCH(QSize, size);
        QFETCH(bool, transparentCorner);
        // The image is loaded from the Qt resource system. A missing or unreadable resource gives
        // a null image, and the failure message names its path.
        const QImage image(path);
        QVERIFY2(!image.isNull(), qPrintable(path));
        QCOMPARE(image.size(), size);
        // Every picture must be fully opaque at its centre, for example (32, 32) for a 65x65 face.
        // The corner then tells the two kinds apart: alpha 0 where the row says transparent, 255
        // elsewhere.
        QCOMPARE(image.pixelColor(size.width() / 2, size.height() / 2).alpha(), 255);
        QCOMPARE(image.pixelColor(0, 0).alpha(), transparentCorner ? 0 : 255);
    }

    void soundHeader()
    {
        QFile file(":/prank/topup.wav");
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray wav = file.readAll();
        // This size check runs before any header field is read. It asks for 44 header bytes plus
        // the 6903 data bytes the data chunk must declare, so every read below, up to offset 43,
        // stays inside the buffer.
        QVERIFY(wav.size() >= 44 + 6903);
        // WAV header fields are little-endian. These helpers read a 16-bit or 32-bit value
        // starting at a byte offset.
        const auto u16 = [&wav](int at) { return qFromLittleEndian<quint16>(wav.constData() + at); };
        const auto u32 = [&wav](int at) { return qFromLittleEndian<quint32>(wav.constData() + at); };
        QCOMPARE(wav.left(4), QByteArray("RIFF"));
        // The RIFF size counts everything after its own first 8 bytes, so it must equal the file
        // size minus 8. Any bytes appended past the declared chunks make this fail.
        QCOMPARE(u32(4), quint32(wav.size() - 8));
        QCOMPARE(wav.mid(8, 8), QByteArray("WAVEfmt "));
        QCOMPARE(u32(16), 16u);
        QCOMPARE(u16(20), 1);              // PCM
        QCOMPARE(u16(22), 1);              // mono
        // The sample rate and the byte rate are both 11025. With one channel of 8-bit samples, the
        // block align is 1, so the byte rate is 11025 × 1 × 1.
        QCOMPARE(u32(24), 11025u);
        QCOMPARE(u32(28), 11025u);
        QCOMPARE(u16(32), 1);
        QCOMPARE(u16(34), 8);
        QCOMPARE(wav.mid(36, 4), QByteArray("data"));
        QCOMPARE(u32(40), 6903u);
    }

    void soundLoads()
    {
        QSoundEffect effect;
        effect.setSource(QUrl("qrc:/prank/topup.wav"));
        // The event loop is polled until loading ends either way. A failed load then shows up as
        // the Ready comparison below failing, not as a timeout.
        QTRY_VERIFY(effect.status() == QSoundEffect::Ready || effect.status() == QSoundEffect::Error);
        QCOMPARE(effect.status(), QSoundEffect::Ready);
    }
};

QTEST_MAIN(GamesAssetsTest)
#include "games_assets_test.moc"
