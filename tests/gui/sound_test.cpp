// The top-up sound as the prank plays it: nothing of the audio back end
// before the first play, one player however fast the plays come, and no
// error or hang where there is no audio device (as on this test platform).
#include "gui/sound.h"

#include <QTest>

class SoundTest : public QObject {
    Q_OBJECT

    static QList<QObject*> players(const gui::Sound& sound)
    {
        QList<QObject*> found;
        for (QObject* child : sound.children())
            if (QByteArray(child->metaObject()->className()) == "QSoundEffect")
                found << child;
        return found;
    }

private slots:
    void playerMadeAtFirstPlayAndReused()
    {
        gui::Sound sound(QStringLiteral(":/prank/topup.wav"));
        QVERIFY(players(sound).isEmpty());
        sound.play();
        QCOMPARE(players(sound).size(), 1);
        QObject* player = players(sound).front();
        QCOMPARE(player->property("source").toUrl(), QUrl(QStringLiteral("qrc:/prank/topup.wav")));
        for (int click = 0; click < 50; ++click)
            sound.play();
        QCOMPARE(players(sound), QList<QObject*>{player});
        // The player settles, loaded or in its error state, while the plays go on.
        QTRY_VERIFY(player->property("status").toInt() >= 2);
        sound.play();
    }

    void missingSoundIsSilent()
    {
        gui::Sound sound(QStringLiteral(":/no/such.wav"));
        sound.play();
        QCOMPARE(players(sound).size(), 1);
        QTRY_COMPARE(player(sound)->property("status").toInt(), 3);
        sound.play();
    }

private:
    static QObject* player(const gui::Sound& sound) { return players(sound).value(0); }
};

QTEST_MAIN(SoundTest)
#include "sound_test.moc"
