// The double-six set and the stock dealt and drawn from: a fixed list whose entries change owner, never
// place.
#pragma once

#include "Engine/Rules/DealNumbers.h"
#include "Engine/Rules/DominoData.h"
#include "Engine/Rules/Tile.h"
#include "Engine/Rules/TileMask.h"

#include <array>
#include <optional>
#include <span>
#include <string>

namespace Engine2D {
class Random;
}

namespace Dominoes::Rules {

inline constexpr std::int32_t NUMDEAL = 7;

// The regular set's order after the deal of `number`, as tile identities: what Stock::Deal leaves in the
// stock of a set built by Init.
std::array<TileId, NUMTILE> DealOrder(DealNumber number);

class Stock {
public:
    // Builds the regular set, so a stock is never without its 28 tiles.
    Stock() { Init(); }

    // 0-0, 0-1, ..., 0-6, 1-1, ..., 5-6, 6-6, every entry in the stock.
    void Init();
    // Builds the set in the stored order; a record that is short or not exactly the double-six set is
    // refused (the reason is returned) and the regular set is built instead.
    std::optional<std::string> InitFromRecords(std::span<const DominoData> records);

    // Visits every index once and swaps it with any index, earlier ones included: the game's own shuffle,
    // slightly biased by design, so that a seed deals the same hands as it always has.
    void Shuffle(Engine2D::Random& random);
    // The deal of a hand: the set back in the order it was built in, every entry in the stock, shuffled by
    // a source seeded with the deal number alone, so the number tells the whole deal.
    void Deal(DealNumber number);

    void ResetHand();
    bool IsDrawable() const { return FirstDrawable() >= 0; }
    // Index of the first entry still in the stock, or -1.
    std::int32_t FirstDrawable() const;
    std::int32_t DrawableCount() const;
    // Takes the first entry still in the stock: the entry is marked Player1 (whichever seat took it) and an
    // upright copy owned by Player1 is returned; nothing when the stock is empty.
    std::optional<Tile> DrawCard();
    // Gives back the entries with these values (a tile left on the human's draw board).
    void ReturnToStock(std::int32_t upperValue, std::int32_t lowerValue);

    std::span<const Tile> Entries() const { return _entries; }

private:
    std::array<Tile, NUMTILE> _entries{};
    std::array<Tile, NUMTILE> _built{};
};

} // namespace Dominoes::Rules
