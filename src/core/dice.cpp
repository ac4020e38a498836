/*
 * Reseeds the caller's generator, then fills the faces in array order, leaving the generator
 * changed.
 */
#include "core/dice.h"

namespace dice {

Faces roll(text::Random& random, std::uint32_t tickMs)
{
    random.seed(tickMs);
    Faces faces{};
    for (std::int32_t& face : faces)
        face = random.between(1, 6);
    return faces;
}

} // namespace dice
