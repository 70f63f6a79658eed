// Membership by tile identity; the hash is rebuilt from the members rather than from the bit pattern.
#include "Players/Model/DominoModelSet.h"

#include "Engine/Rules/Tile.h"

#include <bit>
#include <stdexcept>

namespace Model {

namespace {

// Keeps the set in one integer, each tile owning the bit at its sprite index; index 5 gives the
// value 32. A model without an index maps to zero, which Add rejects and Contains reports as
// absent.
std::uint32_t BitOf(const DominoModel& model) {
    const auto index = Dominoes::Rules::SpriteIndexOf(model.number1, model.number2);
    return index < 0 ? 0U : 1U << static_cast<unsigned>(index);
}

} // namespace

void DominoModelSet::Add(const DominoModel& model) {
    const auto bit = BitOf(model);
    if (bit == 0) {
        throw std::invalid_argument("DominoModel outside the double-six set");
    }
    _bits |= bit;
}

bool DominoModelSet::Contains(const DominoModel& model) const {
    return (_bits & BitOf(model)) != 0;
}

std::int32_t DominoModelSet::Count() const {
    return std::popcount(_bits);
}

std::int32_t DominoModelSet::GetHashCode() const {
    std::uint32_t sum = 0;
    for (std::int32_t high = 0; high <= Dominoes::Rules::MAXNUM; ++high) {
        for (std::int32_t low = 0; low <= high; ++low) {
            const DominoModel model(low, high);
            if (Contains(model)) {
                // Uses the model's own hash, so the result does not depend on sprite numbering.
                // Tiles 0-1 and 2-3 hash to 1 and 69, giving 70.
                sum += static_cast<std::uint32_t>(model.GetHashCode());
            }
        }
    }
    return static_cast<std::int32_t>(sum);
}

} // namespace Model
