// The sound player, built as a module of its own and loaded at the first
// play: linking Qt Multimedia into the program would load it and the audio
// libraries under it at every start (about 40 ms and 4 MB here).
#include <QSoundEffect>
#include <QUrl>

// A QSoundEffect for the embedded sound at url ("qrc:/..."), a child of parent.
extern "C" Q_DECL_EXPORT QObject* vorlixSoundEffect(QObject* parent, const char* url)
{
    auto* effect = new QSoundEffect(parent);
    effect->setSource(QUrl(QString::fromUtf8(url)));
    return effect;
}
