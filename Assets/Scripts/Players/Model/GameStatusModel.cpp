// Building a snapshot from the rule line and a hand, and its order-independent hash.
#include "Players/Model/GameStatusModel.h"

#include "Players/Model/DominoModelOf.h"

namespace Model {

namespace {

using Dominoes::Rules::Line;
using Dominoes::Rules::LineIndex;
using Dominoes::Rules::NoTile;
using Dominoes::Rules::PositionInHistory;

// Reduces a line and a hand to values that can be compared and hashed. Of gathers the tiles of
// both rows and of the hand into sets, then reads the four ends through EndModel, which leaves a
// missing end without a value. GetHashCode folds the same members together in a fixed order.
std::optional<DominoModel> EndModel(const Line& line, PositionInHistory end) {
    const LineIndex index = line.EndTile(end);
    if (index == NoTile) {
        return std::nullopt;
    }
    return DominoModelOf(line.At(index));
}

std::uint32_t HashOf(const std::optional<DominoModel>& model) {
    // The double blank also hashes to 0, so it collides with an absent end. Equality still tells
    // them apart, because one optional holds a value and the other does not.
    return model ? static_cast<std::uint32_t>(model->GetHashCode()) : 0U;
}

} // namespace

GameStatusModel GameStatusModel::Of(const Line& line, std::span<const Dominoes::Rules::Tile> hand) {
    GameStatusModel status;
    // The spinner sits in both lists; the set keeps it once.
    for (const auto index : line.Horizontal()) {
        status.historySet.Add(DominoModelOf(line.At(index)));
    }
    for (const auto index : line.Vertical()) {
        status.historySet.Add(DominoModelOf(line.At(index)));
    }
    // The hand goes into a set as well, so the order of its tiles does not matter.
    for (const auto& tile : hand) {
        status.playerSet.Add(DominoModelOf(tile));
    }
    status.leftDomino = EndModel(line, PositionInHistory::Left);
    status.rightDomino = EndModel(line, PositionInHistory::Right);
    status.upperDomino = EndModel(line, PositionInHistory::Upper);
    status.lowerDomino = EndModel(line, PositionInHistory::Lower);
    return status;
}

std::int32_t GameStatusModel::GetHashCode() const {
    constexpr std::uint32_t factor = 33U;
    auto hash = static_cast<std::uint32_t>(historySet.GetHashCode());
    hash = hash * factor + static_cast<std::uint32_t>(playerSet.GetHashCode());
    hash = hash * factor + HashOf(leftDomino);
    hash = hash * factor + HashOf(rightDomino);
    hash = hash * factor + HashOf(upperDomino);
    hash = hash * factor + HashOf(lowerDomino);
    return static_cast<std::int32_t>(hash);
}

} // namespace Model
