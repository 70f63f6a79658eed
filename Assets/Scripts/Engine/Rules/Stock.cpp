// Building, checking, shuffling and drawing from the stock.
#include "Engine/Rules/Stock.h"

#include "Engine2D/Random.h"

#include <bitset>
#include <utility>

namespace Dominoes::Rules {

namespace {

// Calls visit(k, upper, lower) in the set's creation order.
template <class Visit>
void ForEachPair(Visit&& visit) {
    std::int32_t k = 0;
    for (std::int32_t upper = 0; upper <= MAXNUM; ++upper) {
        // Starting at upper lists each pair once, smaller value first: (0,0), (0,1) and so on up
        // to the highest double.
        for (std::int32_t lower = upper; lower <= MAXNUM; ++lower) {
            visit(k++, upper, lower);
        }
    }
}

// Only the first NUMTILE records are examined; any beyond them are ignored. That many valid
// entries without a repeat must be the whole set, so no separate search for missing tiles is
// needed.
std::optional<std::string> CheckIsFullSet(std::span<const DominoData> records) {
    if (records.size() < static_cast<std::size_t>(NUMTILE)) {
        return "the record holds " + std::to_string(records.size()) + " tiles, fewer than " +
               std::to_string(NUMTILE);
    }
    std::bitset<NUMTILE> seen;
    for (std::size_t k = 0; k < static_cast<std::size_t>(NUMTILE); ++k) {
        const auto index = SpriteIndexOf(records[k].upperValue, records[k].lowerValue);
        if (index < 0 || seen.test(static_cast<std::size_t>(index))) {
            return "entry " + std::to_string(k) + " is not a tile of the double-six set or repeats one";
        }
        seen.set(static_cast<std::size_t>(index));
    }
    return std::nullopt;
}

// Random::Range(0, NUMTILE), draw for draw, with the bound known at compile time so no division is left:
// the arena deals millions of hands.
std::uint32_t BelowNumTile(Engine2D::Random& random) {
    constexpr auto span = static_cast<std::uint32_t>(NUMTILE);
    // This is 2^32 modulo the tile count. For 28 tiles it is 4, so draws 0 to 3 are repeated and
    // the values left divide evenly, giving every remainder the same chance.
    constexpr std::uint32_t threshold = (0U - span) % span;
    std::uint32_t r = random.NextUInt();
    while (r < threshold) {
        r = random.NextUInt();
    }
    return r % span;
}

// Visits every index once and swaps it with any index: the one shuffle of the game, on tiles or identities.
template <class T>
void ShuffleInPlace(std::array<T, NUMTILE>& items, Engine2D::Random& random) {
    for (std::size_t i = 0; i < items.size(); ++i) {
        std::swap(items[i], items[BelowNumTile(random)]);
    }
}

constexpr std::array<TileId, NUMTILE> BuiltOrder() {
    std::array<TileId, NUMTILE> order{};
    std::size_t k = 0;
    for (std::int32_t upper = 0; upper <= MAXNUM; ++upper) {
        // Worked with a highest value of 6: (6,6) gets 0, (5,6) gets 1, (5,5) gets 1 * 14 / 2 = 7
        // and (0,0) gets 27. The loops must follow ForEachPair so that position k means the same
        // tile in both.
        for (std::int32_t lower = upper; lower <= MAXNUM; ++lower) {
            // SpriteIndexOf: the block of the larger value, then the difference.
            order[k++] = static_cast<TileId>((MAXNUM - lower) * (MAXNUM + lower + 3) / 2 + (lower - upper));
        }
    }
    return order;
}

} // namespace

// Gives the identities in the order Deal would leave them for the same number, provided the stock
// was built by Init: both start from creation order and run the same shuffle on a fresh generator.
std::array<TileId, NUMTILE> DealOrder(DealNumber number) {
    auto order = BuiltOrder();
    Engine2D::Random source(number);
    ShuffleInPlace(order, source);
    return order;
}

void Stock::Init() {
    ForEachPair([this](std::int32_t k, std::int32_t upper, std::int32_t lower) {
        _entries[k] = Tile::Upright(upper, lower);
    });
    // Keeps the unshuffled order as the starting point for every Deal.
    _built = _entries;
}

std::optional<std::string> Stock::InitFromRecords(std::span<const DominoData> records) {
    auto refusal = CheckIsFullSet(records);
    if (refusal) {
        // A refused record still leaves a complete standard set in place, so the stock is usable
        // whichever way this returns.
        Init();
        return refusal;
    }
    ForEachPair([this, records](std::int32_t k, std::int32_t, std::int32_t) {
        // Record order and the order of each tile's two values are kept, so they influence later
        // deals.
        _entries[k] = Tile::Upright(records[k].upperValue, records[k].lowerValue);
    });
    _built = _entries;
    return std::nullopt;
}

void Stock::Shuffle(Engine2D::Random& random) {
    ShuffleInPlace(_entries, random);
}

void Stock::Deal(DealNumber number) {
    // Restoring the built order first makes the deal depend only on the set and the number, not on
    // earlier hands.
    _entries = _built;
    ResetHand();
    Engine2D::Random source(number);
    Shuffle(source);
}

void Stock::ResetHand() {
    for (auto& entry : _entries) {
        entry.ownership = Ownership::BoneYard;
    }
}

std::int32_t Stock::FirstDrawable() const {
    for (std::int32_t i = 0; i < NUMTILE; ++i) {
        if (_entries[i].ownership == Ownership::BoneYard) {
            return i;
        }
    }
    return -1;
}

std::int32_t Stock::DrawableCount() const {
    std::int32_t count = 0;
    for (const auto& entry : _entries) {
        count += entry.ownership == Ownership::BoneYard ? 1 : 0;
    }
    return count;
}

std::optional<Tile> Stock::DrawCard() {
    const auto index = FirstDrawable();
    if (index < 0) {
        return std::nullopt;
    }
    auto& entry = _entries[index];
    // The entry stays in its slot and is only marked as taken. No seat is passed in, so the mark
    // is the same for every draw.
    entry.ownership = Ownership::Player1;
    auto drawn = Tile::Upright(entry.upperValue, entry.lowerValue);
    drawn.ownership = Ownership::Player1;
    return drawn;
}

void Stock::ReturnToStock(std::int32_t upperValue, std::int32_t lowerValue) {
    for (auto& entry : _entries) {
        // Both values must match in stored order: (5,2) does not find an entry held as (2,5), and
        // no match changes nothing. A returned tile keeps its slot, so it is drawn again before
        // any available tile behind it.
        if (entry.upperValue == upperValue && entry.lowerValue == lowerValue) {
            entry.ownership = Ownership::BoneYard;
        }
    }
}

} // namespace Dominoes::Rules
