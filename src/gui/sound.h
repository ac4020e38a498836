#pragma once
// One embedded WAV sound, played without waiting.
#include <QObject>
#include <QString>

namespace gui {

// The player is a child of this object, made at the first play.
class Sound : public QObject {
public:
    // resource: the sound's path among the embedded files, e.g. ":/prank/topup.wav".
    // Nothing of the audio back end is loaded here.
    explicit Sound(QString resource, QObject* parent = nullptr);

    // Starts the sound once and returns at once; a play while it sounds starts
    // it again from the beginning, on the same player. With no audio device,
    // or no player module, nothing is heard and nothing fails.
    void play();

private:
    QString resource_;
    QObject* effect_ = nullptr;
    bool tried_ = false;
};

} // namespace gui
