#pragma once
// The sound recipes' output: a level in time, sampled as an 8-bit unsigned
// mono PCM WAV, the one format every player the program meets can play.
#include <cstdint>

namespace wav {

// The whole of a recipe's main: writes level(t) for t in seconds, clamped
// to -1 … 1, as count samples at rate samples per second to the file named
// by the one argument. Returns main's exit code.
int writeRecipe(int argc, char** argv, std::uint32_t rate, std::uint32_t count, double (*level)(double));

} // namespace wav
