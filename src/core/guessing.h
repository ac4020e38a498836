#pragma once
// The number-guessing game's rules: levels and their ranges, the hidden
// number, judging a guess, counting wrong guesses against the limit, and the
// limit a host may save. Texts are the program's byte texts (GB18030).
#include "core/text.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace guessing {

enum class Level { junior, middle, high, custom };

enum class Verdict { correct, tooBig, tooSmall };

// What one guess gave: the row for the guess list (empty when correct) and
// whether this wrong guess used up the limit.
struct Answer {
    Verdict verdict = Verdict::correct;
    std::string row;
    bool limitReached = false;
};

// The verdict on a guess typed as text (the text rules read it) for the hidden number.
Verdict judge(std::string_view guess, std::int32_t hidden);

// The limit read from its saved text: absent, empty or not a number is 0.
std::int32_t limitOf(std::string_view saved);
// A typed limit above 100 is refused; anything else is saved as typed.
bool refusesLimit(std::string_view typed);

class Game {
public:
    // Draws the hidden number for level (the generator is seeded by the
    // caller), names the level and takes the limit from its saved text. A
    // custom range comes from the two texts as typed, lowest first.
    void start(Level level, std::string_view lowest, std::string_view highest, std::string_view savedLimit,
               text::Random& random);
    // Judges a guess; a wrong one counts and gets its row. Reaching the limit
    // is an exact match, so a limit of 0 or below never ends a game.
    Answer guess(std::string_view typed);
    // A fresh count of wrong guesses for the same hidden number.
    void replay() { wrongGuesses_ = 0; }
    // The hidden number as text for the answer window; the number is 0 after.
    std::string reveal();

    std::int32_t hidden() const { return hidden_; }
    std::int32_t limit() const { return limit_; }
    const std::string& caption() const { return caption_; }
    int wrongGuesses() const { return wrongGuesses_; }

private:
    std::int32_t hidden_ = 0;
    std::int32_t limit_ = 0;
    std::string caption_;
    int wrongGuesses_ = 0;
};

} // namespace guessing
