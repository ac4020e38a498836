#include "shell/startup.h"

#include "gui/controls.h"
#include "gui/program.h"
#include "shell/embeddedskin.h"
#include "shell/programstate.h"
#include "shell/skinlocation.h"

#include <QDir>
#include <QLoggingCategory>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace shell {

namespace {

// Silent unless enabled with QT_LOGGING_RULES="vorlix.skin.debug=true": tells
// where the engine was written and which file the program settled on.
Q_LOGGING_CATEGORY(skinLog, "vorlix.skin", QtInfoMsg)

ProgramState* cleanedUpState = nullptr;

// Releases the program-wide texts and lists in the order they were declared.
void releaseProgramState()
{
    if (!cleanedUpState)
        return;
    ProgramState& state = *cleanedUpState;
    std::string().swap(state.skinEnginePath);
    state.catGame.cells.fill(cat::Free);
    std::vector<int>().swap(state.catGame.path);
    state.catGame.distance.fill(0);
}

} // namespace

void tuneMemoryAllocator()
{
#ifdef __GLIBC__
    // Two heaps, not eight per core: the font preload allocates much while
    // the main thread does, and one shared heap's lock slows both; the X
    // reader and the sound threads allocate little, and a heap of their own
    // each would keep its free memory apart.
    mallopt(M_ARENA_MAX, 2);
    // Until the first frame, large blocks come from the heap and stay there
    // when freed: each font size the window opens copies the Song font's
    // 400 KB bitmap index table and frees it, and the next copy reuses the
    // pages the last one touched. A page touched for the first time is the
    // dearest step of the start-up (some 100 of them per copy).
    mallopt(M_MMAP_THRESHOLD, 1024 * 1024);
    mallopt(M_TRIM_THRESHOLD, 2 * 1024 * 1024);
#endif
}

void settleMemoryAllocator()
{
#ifdef __GLIBC__
    // From now on large blocks are always mapped and given back when freed,
    // so later transients (a new font size's index table) leave nothing
    // behind; what the start-up kept goes back now.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
    mallopt(M_TRIM_THRESHOLD, 128 * 1024);
    malloc_trim(0);
#endif
}

void enterRunDirectory()
{
    QDir::setCurrent(gui::runDirectory());
}

void registerCleanUp(ProgramState& state)
{
    cleanedUpState = &state;
    gui::registerExitRoutine(&releaseProgramState);
}

void locateSkinEngine(ProgramState& state, std::string_view candidate)
{
    const SkinSearch search{
        gui::encode(gui::runDirectory()),
        gui::encode(gui::systemDirectory()),
        char(QDir::separator().toLatin1()),
        [](const std::string& path) { return gui::fileExists(gui::decode(path)); },
    };
    state.skinEnginePath = shell::locateSkinEngine(candidate, search);
    qCDebug(skinLog).noquote() << "skin engine path:" << gui::decode(state.skinEnginePath);
}

void writeOutSkinEngine(ProgramState& state)
{
    const std::string path = gui::encode(QDir(gui::currentDirectory()).filePath("jedata.dll"));
    // Installed, the program leaves its folder to the package manager and
    // keeps the engine found in the system folder.
    if (gui::isSystemFolder(gui::runDirectory())) {
        qCDebug(skinLog).noquote() << "not written, a system folder:" << gui::decode(path);
        return;
    }
    // A read-only folder is no reason to stop.
    const bool written = gui::writeBytes(gui::decode(path), embeddedSkinEngine());
    qCDebug(skinLog).noquote() << (written ? "written:" : "not written:") << gui::decode(path);
    locateSkinEngine(state, path);
}

} // namespace shell
