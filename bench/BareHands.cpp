// The bare hand: the line is four end values with their crosswise flags, hands and the stock are masks and
// an array; the greedy choice is the highest tile that fits (Draw, Block) or the play scoring most.
#include "BareHands.h"

namespace BareHands {

namespace {

// Plays a hand from shuffle to result on masks and small arrays. PlayHand deals, lets BestOpening
// pick seat 0's first tile, then alternates the seats: it draws if the mode allows, selects a move
// and passes it to Lay, which rewrites the end played on and refreshes the playable mask for the
// next turn. A tile is its bit number in PIPS order throughout, so the highest bit is the last
// tile in that order. The points returned are one sum over both seats.
constexpr int LEFT = 0;
constexpr int RIGHT = 1;
constexpr int NO_VALUE = -1;

struct Table {
    std::array<std::int8_t, 4> value{};
    // A double across the end counts twice; an arm counts only once a tile lies on it.
    std::array<std::int8_t, 4> weight{};
    int ends = 2;
    bool spinner = false;
    std::uint32_t playable = 0;

    std::int32_t Count() const {
        std::int32_t sum = 0;
        for (int e = 0; e < ends; ++e) {
            sum += value[static_cast<std::size_t>(e)] * weight[static_cast<std::size_t>(e)];
        }
        return sum;
    }
    // Joins the suits of the open ends, so that a single AND with a hand finds its fitting tiles.
    // It has to run after each change to `value` or `ends`, which is why Open and Lay call it
    // last, after OpenArms.
    void UpdatePlayable() {
        playable = 0;
        for (int e = 0; e < ends; ++e) {
            playable |= PIPS.suit[static_cast<std::size_t>(value[static_cast<std::size_t>(e)])];
        }
    }
};

bool IsDouble(int tile) {
    return PIPS.low[static_cast<std::size_t>(tile)] == PIPS.high[static_cast<std::size_t>(tile)];
}

// The tile must hold `value`, otherwise its low side comes back. A double gives `value` itself.
int Other(int tile, int value) {
    const int low = PIPS.low[static_cast<std::size_t>(tile)];
    return low == value ? PIPS.high[static_cast<std::size_t>(tile)] : low;
}

// Clears the lowest set bit each round, so the loop runs once per tile held; an empty hand gives
// 0.
std::int32_t PipsOf(std::uint32_t hand) {
    std::int32_t pips = 0;
    for (; hand != 0; hand &= hand - 1) {
        const auto tile = static_cast<std::size_t>(std::countr_zero(hand));
        pips += PIPS.low[tile] + PIPS.high[tile];
    }
    return pips;
}

std::int32_t Points(std::int32_t count) {
    return count > 0 && count % 5 == 0 ? count : 0;
}

// Runs for the first double only. A second call would reset arms that already carry tiles to the
// new double's value and weight 0.
void OpenArms(Table& table, Mode mode, int value) {
    table.spinner = true;
    if (mode == Mode::AllFives) {
        table.ends = 4;
        table.value[2] = table.value[3] = static_cast<std::int8_t>(value);
        table.weight[2] = table.weight[3] = 0;
    }
}

void Open(Table& table, Mode mode, int tile) {
    const int low = PIPS.low[static_cast<std::size_t>(tile)];
    table.value[LEFT] = static_cast<std::int8_t>(low);
    table.value[RIGHT] = PIPS.high[static_cast<std::size_t>(tile)];
    const bool isDouble = IsDouble(tile);
    table.weight[LEFT] = table.weight[RIGHT] = static_cast<std::int8_t>(isDouble ? 2 : 1);
    if (isDouble) {
        OpenArms(table, mode, low);
    }
    table.UpdatePlayable();
}

void Lay(Table& table, Mode mode, int tile, int end) {
    const auto at = static_cast<std::size_t>(end);
    const bool isDouble = IsDouble(tile);
    table.value[at] = static_cast<std::int8_t>(Other(tile, table.value[at]));
    table.weight[at] = static_cast<std::int8_t>(isDouble ? 2 : 1);
    // A double leaves the end's value as it was, so value[at] is still the double's own value when
    // the arms take it.
    if (isDouble && !table.spinner && end <= RIGHT) {
        OpenArms(table, mode, table.value[at]);
    }
    table.UpdatePlayable();
}

struct Move {
    int tile = -1;
    int end = NO_VALUE;
    std::int32_t points = -1;
};

// The first end the tile fits.
int FirstEnd(const Table& table, int tile) {
    for (int e = 0; e < table.ends; ++e) {
        if ((PIPS.suit[static_cast<std::size_t>(table.value[static_cast<std::size_t>(e)])] >>
             static_cast<unsigned>(tile)) &
            1U) {
            return e;
        }
    }
    return NO_VALUE;
}

Move BestAllFives(const Table& table, std::uint32_t fits) {
    Move best;
    const std::int32_t count = table.Count();
    for (; fits != 0; fits &= fits - 1) {
        const int tile = std::countr_zero(fits);
        const std::int8_t weight = IsDouble(tile) ? 2 : 1;
        for (int e = 0; e < table.ends; ++e) {
            const auto at = static_cast<std::size_t>(e);
            const int value = table.value[at];
            if (PIPS.low[static_cast<std::size_t>(tile)] != value &&
                PIPS.high[static_cast<std::size_t>(tile)] != value) {
                continue;
            }
            // Swaps one end's share of the count instead of laying the tile. With two ends of 5 at
            // weight 1 the count is 10; laying 5-5 on one gives 10 - 5 + 10 = 15, which scores 15.
            const std::int32_t after = count - value * table.weight[at] + Other(tile, value) * weight;
            const std::int32_t points = Points(after);
            // Starting from -1, even a play worth 0 is accepted, and on a tie the later tile or
            // end wins.
            if (points >= best.points) {
                best = {tile, e, points};
            }
        }
    }
    return best;
}

// Outside All Fives every tile ties at 0, so the highest bit in the hand is chosen. The hand must
// not be empty, or the move keeps tile -1.
Move BestOpening(Mode mode, std::uint32_t hand) {
    Move best;
    for (; hand != 0; hand &= hand - 1) {
        const int tile = std::countr_zero(hand);
        const std::int32_t points =
            mode == Mode::AllFives
                ? Points(PIPS.low[static_cast<std::size_t>(tile)] + PIPS.high[static_cast<std::size_t>(tile)])
                : 0;
        if (points >= best.points) {
            best = {tile, NO_VALUE, points};
        }
    }
    return best;
}

// The lighter hand wins the heavier one's pips: 9 against 14 gives 14. Equal hands give their
// common total.
std::int32_t BlockedHand(const std::array<std::uint32_t, 2>& hands) {
    const std::int32_t first = PipsOf(hands[0]);
    const std::int32_t second = PipsOf(hands[1]);
    return first <= second ? second : first;
}

} // namespace

std::int32_t PlayHand(Mode mode, Generator& random) {
    std::array<std::uint8_t, TILES> order{};
    for (int i = 0; i < TILES; ++i) {
        order[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(i);
    }
    // Block never draws: only the two hands are shuffled out.
    const int shuffled = mode == Mode::Block ? 2 * DEALT : TILES - 1;
    for (int i = 0; i < shuffled; ++i) {
        // Picks from the places not yet fixed, i to 27, so earlier choices stay put. In Block the
        // order past the two hands is left unshuffled, as it is never read.
        const auto j = static_cast<std::size_t>(i) + random.Below(static_cast<std::uint32_t>(TILES - i));
        std::swap(order[static_cast<std::size_t>(i)], order[j]);
    }
    std::array<std::uint32_t, 2> hands{};
    for (int i = 0; i < 2 * DEALT; ++i) {
        hands[static_cast<std::size_t>(i / DEALT)] |= 1U << order[static_cast<std::size_t>(i)];
    }
    int next = 2 * DEALT;
    Table table;
    const Move opening = BestOpening(mode, hands[0]);
    Open(table, mode, opening.tile);
    hands[0] &= ~(1U << static_cast<unsigned>(opening.tile));
    std::int32_t points = opening.points;
    // Seat 0 has already opened, so seat 1 is next; `continue` on a pass still flips the seat.
    for (int seat = 1, passes = 0;; seat ^= 1) {
        std::uint32_t& hand = hands[static_cast<std::size_t>(seat)];
        if (mode != Mode::Block) {
            // Draws until a tile fits or the stock runs out. `hand` is a reference, so drawn tiles
            // also count in the pips at the end.
            while ((hand & table.playable) == 0 && next < TILES) {
                hand |= 1U << order[static_cast<std::size_t>(next++)];
            }
        }
        const std::uint32_t fits = hand & table.playable;
        if (fits == 0) {
            // Only two passes in a row block the hand, since a laid tile resets the counter.
            if (++passes == 2) {
                return points + BlockedHand(hands);
            }
            continue;
        }
        passes = 0;
        Move move;
        if (mode == Mode::AllFives) {
            move = BestAllFives(table, fits);
        } else {
            // `fits` is not zero here, so this is the index of its highest set bit: a mask with
            // bits 3 and 12 gives tile 12.
            move.tile = 31 - std::countl_zero(fits);
            move.end = FirstEnd(table, move.tile);
            move.points = 0;
        }
        Lay(table, mode, move.tile, move.end);
        hand &= ~(1U << static_cast<unsigned>(move.tile));
        points += move.points;
        if (hand == 0) {
            return points + PipsOf(hands[static_cast<std::size_t>(seat ^ 1)]);
        }
    }
}

} // namespace BareHands
