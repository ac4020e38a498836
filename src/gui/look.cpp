#include "gui/look.h"

#include "gui/programstyle.h"

#include <QApplication>
#include <QFontDatabase>
#include <QIcon>
#include <QResource>

namespace gui {

namespace {

QFont pixelFont(const QStringList& families, int pixels, bool bold)
{
    QFont font;
    font.setFamilies(families);
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

QString cutSongFamily()
{
    return QStringLiteral("Vorlix Bitmap Song");
}

// Known already where the start-up handed the face to fontconfig ahead.
void addProgramSongFace()
{
    if (QFontDatabase::hasFamily(cutSongFamily()))
        return;
    const QByteArray face = programSongFace();
    if (!face.isEmpty())
        QFontDatabase::addApplicationFontFromData(face);
}

// The Windows faces the program names first, where the machine has them: for
// a family it lacks, Qt asks fontconfig for stand-ins (some 0.3 ms for each
// size it opens) before it tries the next name in the list.
QStringList present(QStringList families)
{
    families.removeIf([](const QString& family) { return !QFontDatabase::hasFamily(family); });
    return families;
}

} // namespace

// The 12-pixel Song face cut down to the program's own characters, built into
// the program: opening it is cheap, where the full face's 30,000 glyphs cost
// megabytes and milliseconds at start. The bytes are the program's own pages.
QByteArray programSongFace()
{
    const QResource face(programSongFaceName());
    if (!face.isValid() || face.compressionAlgorithm() != QResource::NoCompression)
        return {};
    return QByteArray::fromRawData(reinterpret_cast<const char*>(face.data()), face.size());
}

QString programSongFaceName()
{
    return QStringLiteral(":/font/song12.otb");
}

// Off Windows, the 12-pixel UI size and the notices' 13 pixels take a bitmap
// Song face, black and pixel-sharp like SimSun's own bitmaps; an outline face
// at those sizes is grey and thin. The program's style draws their bold.
// Other sizes take the outline Ming face. At 12 pixels the program's cut of
// the bitmap face comes first; what it lacks falls back to the full face.
QFont songFont(int pixels, bool bold)
{
    static const QStringList windowsFaces = present({QStringLiteral("SimSun")});
    QStringList families = windowsFaces;
    if (pixels == 12)
        families << cutSongFamily();
    if (pixels == 12 || pixels == 13)
        families << QStringLiteral("WenQuanYi Bitmap Song");
    families << QStringLiteral("AR PL UMing CN");
    return pixelFont(families, pixels, bold);
}

QFont kaiFont(int pixels, bool bold)
{
    static const QStringList families = present({QStringLiteral("楷体"), QStringLiteral("KaiTi")})
                                        << QStringLiteral("AR PL UKai CN");
    return pixelFont(families, pixels, bold);
}

void applyProgramLook(const QIcon& icon)
{
    QApplication::setStyle(new ProgramStyle);
    addProgramSongFace();
    QApplication::setFont(songFont(12));
    QApplication::setWindowIcon(icon);
}

} // namespace gui
