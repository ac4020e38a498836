#include "shell/fontconfigpreload.h"

#ifdef VORLIX_FONTCONFIG
#include <fontconfig/fontconfig.h>
// After fontconfig.h, whose types it uses.
#include <fontconfig/fcfreetype.h>

#include <clocale>
#include <cstdlib>
#include <system_error>
#endif

namespace shell {

#ifdef VORLIX_FONTCONFIG
namespace {

// What Qt does for a face it is given as bytes: fontconfig describes it, and
// the description joins the configuration's application fonts, where Qt's
// font list finds it. Qt opens it later by its name, from the program's
// resources. A face fontconfig cannot read is left out: the program then
// hands it to Qt itself.
void addFace(const QByteArray& face, const QByteArray& faceName)
{
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0)
        return;
    FT_Face opened = nullptr;
    if (FT_New_Memory_Face(library, reinterpret_cast<const FT_Byte*>(face.constData()), face.size(), 0, &opened) == 0) {
        FcPattern* pattern = FcFreeTypeQueryFace(opened, reinterpret_cast<const FcChar8*>(faceName.constData()), 0, nullptr);
        FcFontSet* fonts = FcConfigGetFonts(nullptr, FcSetApplication);
        if (!fonts) {
            // The set is made by the first added file, even one that fails.
            FcConfigAppFontAddFile(nullptr, reinterpret_cast<const FcChar8*>(":/none"));
            fonts = FcConfigGetFonts(nullptr, FcSetApplication);
        }
        if (pattern && !(fonts && FcFontSetAdd(fonts, pattern)))
            FcPatternDestroy(pattern);
        FT_Done_Face(opened);
    }
    FT_Done_FreeType(library);
}

} // namespace
#endif

FontConfigPreload::FontConfigPreload([[maybe_unused]] const QByteArray& face, [[maybe_unused]] const QByteArray& faceName)
{
#ifdef VORLIX_FONTCONFIG
    // The reading uses the locale and the environment, which are not safe to
    // change while another thread reads them, and Qt changes each once as it
    // starts. It sets the locale from the environment: done here first, so
    // Qt's call finds it set. It removes a launcher's start-up id from the
    // environment: with one there, Qt reads the configuration in line.
    std::setlocale(LC_ALL, "");
    if (std::getenv("DESKTOP_STARTUP_ID"))
        return;
    try {
        // A failed load is left to Qt, which tries again and reports it.
        thread_ = std::thread([face, faceName] {
            if (FcInit() && !face.isEmpty())
                addFace(face, faceName);
        });
    } catch (const std::system_error&) {
    }
#endif
}

FontConfigPreload::~FontConfigPreload()
{
    wait();
}

void FontConfigPreload::wait()
{
    if (thread_.joinable())
        thread_.join();
}

} // namespace shell
