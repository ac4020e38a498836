/*
 * Runs one number-guessing round. start draws the hidden number and builds the level's caption.
 * guess judges each typed guess and counts the wrong ones against the limit. reveal hands over the
 * number and clears it. The hint and caption texts are kept as GB18030 bytes, so they join typed
 * texts with no conversion.
 */
#include "core/guessing.h"

namespace guessing {

namespace {

// The texts in GB18030 bytes.
constexpr std::string_view tooBigHint = "\x20\xd5\xe2\xb8\xf6\xca\xfd\xd7\xd6\xb4\xf3\xc1\xcb";   // " 这个数字大了"
constexpr std::string_view tooSmallHint = "\x20\xd5\xe2\xb8\xf6\xca\xfd\xd7\xd6\xd0\xa1\xc1\xcb"; // " 这个数字小了"
constexpr std::string_view juniorCaption = "\xd3\xce\xcf\xb7\xbc\xb6\xb1\xf0\xa3\xba\xb3\xf5\xbc\xb6"; // "游戏级别：初级"
constexpr std::string_view middleCaption = "\xd3\xce\xcf\xb7\xbc\xb6\xb1\xf0\xa3\xba\xd6\xd0\xbc\xb6"; // "游戏级别：中级"
constexpr std::string_view highCaption = "\xd3\xce\xcf\xb7\xbc\xb6\xb1\xf0\xa3\xba\xb8\xdf\xbc\xb6";   // "游戏级别：高级"
// "游戏级别：自定义（最低值：", "  最高值：", "）"
constexpr std::string_view customCaptionStart =
    "\xd3\xce\xcf\xb7\xbc\xb6\xb1\xf0\xa3\xba\xd7\xd4\xb6\xa8\xd2\xe5\xa3\xa8\xd7\xee\xb5\xcd\xd6\xb5\xa3\xba";
constexpr std::string_view customCaptionMiddle = "\x20\x20\xd7\xee\xb8\xdf\xd6\xb5\xa3\xba";
constexpr std::string_view customCaptionEnd = "\xa3\xa9";

} // namespace

Verdict judge(std::string_view guess, std::int32_t hidden)
{
    // A guess within 1e-7 of the hidden number is correct, so "7.00000001" against 7 is correct
    // while "7.1" is too big.
    const double difference = text::number(guess) - hidden;
    if (difference > 1e-7)
        return Verdict::tooBig;
    if (difference < -1e-7)
        return Verdict::tooSmall;
    return Verdict::correct;
}

std::int32_t limitOf(std::string_view saved)
{
    return text::toWhole(text::number(saved));
}

bool refusesLimit(std::string_view typed)
{
    // Judged on the number the text reads as, not on the characters typed.
    return text::greater(text::number(typed), 100);
}

void Game::start(Level level, std::string_view lowest, std::string_view highest, std::string_view savedLimit,
                 text::Random& random)
{
    // The level fixes both the range of the draw and the caption. Only custom builds its caption
    // from the typed bounds.
    switch (level) {
    case Level::junior:
        hidden_ = random.between(1, 10);
        caption_ = juniorCaption;
        break;
    case Level::middle:
        hidden_ = random.between(1, 100);
        caption_ = middleCaption;
        break;
    case Level::high:
        hidden_ = random.between(1, 300);
        caption_ = highCaption;
        break;
    case Level::custom:
        // The draw's own rules make negative bounds 0 and swap reversed ones;
        // the caption names the bounds as the host typed them.
        hidden_ = random.between(text::toWhole(text::number(lowest)), text::toWhole(text::number(highest)));
        caption_.assign(customCaptionStart).append(lowest).append(customCaptionMiddle).append(highest).append(customCaptionEnd);
        break;
    }
    // Each start rereads the limit and clears the wrong-guess count. replay clears only the count
    // and keeps the number.
    limit_ = limitOf(savedLimit);
    wrongGuesses_ = 0;
}

Answer Game::guess(std::string_view typed)
{
    Answer answer;
    answer.verdict = judge(typed, hidden_);
    // A correct guess returns at once, with no row and the wrong-guess count unchanged.
    if (answer.verdict == Verdict::correct)
        return answer;
    // The row is the guess exactly as typed, followed by the too-big or too-small hint.
    answer.row.assign(typed).append(answer.verdict == Verdict::tooBig ? tooBigHint : tooSmallHint);
    ++wrongGuesses_;
    // Only the wrong guess that makes the count equal the limit reports it. With a limit of 3, the
    // third wrong guess does and a fourth does not.
    answer.limitReached = wrongGuesses_ == limit_;
    return answer;
}

std::string Game::reveal()
{
    std::string shown = text::ofWhole(hidden_);
    // From here on, guesses are judged against 0 until start draws a new number.
    hidden_ = 0;
    return shown;
}

} // namespace guessing
