// The recipe of the program's skin description: a soft, light theme in one
// blue-grey hue, so that turning the hue gives an equally calm theme in any
// colour. Surfaces are light and little saturated, text is dark, and only the
// selection and links carry a stronger accent. Writes vorlix.she into the
// folder given as the argument.
#include "skin/description.h"

#include <cstdio>
#include <fstream>
#include <string>

namespace {

using skin::Hsl;

skin::Description vorlixSkin()
{
    skin::Description skin;
    auto& active = skin.palette[skin::Active];
    active[skin::Window] = {212, 1000, 900};
    active[skin::WindowText] = {215, 220, 160};
    active[skin::Base] = {210, 450, 985};
    active[skin::AlternateBase] = {212, 350, 950};
    active[skin::Text] = {215, 220, 140};
    active[skin::PlaceholderText] = {214, 150, 550};
    active[skin::Button] = {212, 800, 800};
    active[skin::ButtonText] = {215, 220, 160};
    active[skin::BrightText] = {0, 0, 1000};
    active[skin::Light] = {212, 800, 960};
    active[skin::Midlight] = {212, 800, 880};
    active[skin::Mid] = {212, 700, 580};
    active[skin::Dark] = {212, 500, 480};
    active[skin::Shadow] = {214, 250, 300};
    active[skin::Highlight] = {212, 600, 520};
    active[skin::HighlightedText] = {0, 0, 1000};
    active[skin::Link] = {212, 650, 420};
    active[skin::LinkVisited] = {270, 400, 450};
    active[skin::ToolTipBase] = {212, 420, 965};
    active[skin::ToolTipText] = {215, 220, 160};

    // An inactive window only shows its selection more quietly.
    auto& inactive = skin.palette[skin::Inactive];
    inactive = active;
    inactive[skin::Highlight] = {212, 300, 780};
    inactive[skin::HighlightedText] = {215, 220, 160};

    // Disabled controls: greyed text, and fields that sink into the window.
    auto& disabled = skin.palette[skin::Disabled];
    disabled = active;
    for (skin::Role ink : {skin::WindowText, skin::Text, skin::ButtonText, skin::ToolTipText})
        disabled[ink] = {214, 100, 600};
    disabled[skin::PlaceholderText] = {214, 80, 700};
    disabled[skin::Base] = active[skin::Window];
    disabled[skin::Button] = {212, 260, 895};
    disabled[skin::Highlight] = {212, 100, 760};
    disabled[skin::HighlightedText] = {214, 100, 500};
    disabled[skin::Link] = {212, 200, 650};
    disabled[skin::LinkVisited] = {270, 150, 650};
    return skin;
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <folder>\n", argv[0]);
        return 2;
    }
    const std::vector<unsigned char> bytes = skin::writeDescription(vorlixSkin());
    const std::string path = std::string(argv[1]) + "/vorlix.she";
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    out.close();
    if (!out) {
        std::fprintf(stderr, "cannot write %s\n", path.c_str());
        return 1;
    }
    return 0;
}
