#pragma once
// The steps of the start-up that prepare the program-wide state before the
// main window is loaded.
#include <string_view>

struct ProgramState;

namespace shell {

// Sets how the C library's allocator keeps memory; call it first in main(),
// before any thread starts.
void tuneMemoryAllocator();
// Sets how the allocator keeps memory once the first frame is on the screen,
// and gives back what the start-up kept for reuse.
void settleMemoryAllocator();
// The current folder becomes the program's own folder.
void enterRunDirectory();
// Registers the routine that releases state's texts and lists at exit.
void registerCleanUp(ProgramState& state);
// Sets state.skinEnginePath from the candidate (see skinlocation.h).
void locateSkinEngine(ProgramState& state, std::string_view candidate);
// Writes the embedded engine to "jedata.dll" in the current folder, replacing
// whatever is there (a failure is not reported), and locates the engine with
// that path. A program in a system folder writes nothing and keeps the engine
// located before.
void writeOutSkinEngine(ProgramState& state);

} // namespace shell
