// Draws the pictures of the host's games: the dice faces and the dice cover,
// and the show-off prank's fake top-up notice, glyph buttons, check-balance
// link, notice icon and photo. Run it with the output folder as argument;
// the PNG files it writes are the ones committed beside it.
#include "dice_pictures.h"
#include "prank_pictures.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <cstdio>
#include <vector>

namespace {

// The membership page behind the notice's QR code and picture button.
const char* const membershipAddress = "https://vip.example.com/";

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s <output folder>\n", argv[0]);
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    std::vector<std::pair<QString, QImage>> pictures;
    for (int value = 1; value <= 6; ++value)
        pictures.emplace_back(QString("face%1.png").arg(value), dieFace(value));
    pictures.emplace_back("cover.png", diceCover());
    pictures.emplace_back("topup_notice.png", topupNotice(QString::fromLatin1(membershipAddress)));
    const std::pair<const char*, Glyph> glyphs[] = {{"minimise", Glyph::Minimise}, {"close", Glyph::Close}};
    const std::pair<const char*, ButtonState> states[] = {
        {"normal", ButtonState::Normal}, {"hover", ButtonState::Hover}, {"pressed", ButtonState::Pressed}};
    for (const auto& [glyphName, glyph] : glyphs)
        for (const auto& [stateName, state] : states)
            pictures.emplace_back(QString("%1_%2.png").arg(glyphName, stateName), glyphButton(glyph, state));
    pictures.emplace_back("check_balance.png", checkBalanceLink());
    pictures.emplace_back("notice_icon.png", noticeIcon());
    pictures.emplace_back("prank_photo.png", prankPhoto());
    for (const auto& [name, image] : pictures) {
        const QString path = out.filePath(name);
        if (!image.save(path, "PNG")) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            return 1;
        }
    }
    return 0;
}
