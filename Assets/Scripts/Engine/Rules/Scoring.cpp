// Scoring rules shared by the match, the human's preview and the computer seats' look-ahead.
#include "Engine/Rules/Scoring.h"

#include <algorithm>
#include <numeric>

namespace Dominoes::Rules {

namespace {

// Counts the open ends of a line, turns counts into points, and picks the winner of a blocked hand
// or of a game. The preview adjusts the current count arithmetically instead of copying the line,
// so its cases must stay in step with how the count treats doubles and the spinner.
constexpr std::int32_t allFivesDivisor = 5;

std::int32_t BothHalves(const Tile& tile) {
    return tile.FirstValue() + tile.SecondValue();
}

std::int32_t ArmsCount(const Line& line) {
    const auto& vertical = line.Vertical();
    // A single entry is the spinner alone, with no arm laid yet.
    if (vertical.size() <= 1) {
        return 0;
    }
    std::int32_t sum = 0;
    // With one arm laid, the spinner is still the other end of the list and must add nothing.
    if (vertical.front() != line.Spinner()) {
        const Tile& top = line.At(vertical.front());
        sum += top.IsVertical() ? top.upperValue : BothHalves(top);
    }
    if (vertical.back() != line.Spinner()) {
        const Tile& bottom = line.At(vertical.back());
        sum += bottom.IsVertical() ? bottom.lowerValue : BothHalves(bottom);
    }
    return sum;
}

} // namespace

std::int32_t AllFivesCount(const Line& line) {
    const auto& horizontal = line.Horizontal();
    if (horizontal.empty()) {
        return 0;
    }
    // A lone tile is both ends, so it is counted once: 3-4 gives 7 and 5-5 gives 10, not 20.
    if (horizontal.size() == 1) {
        return BothHalves(line.At(horizontal.front()));
    }
    const Tile& left = line.At(horizontal.front());
    const Tile& right = line.At(horizontal.back());
    const auto ends = (left.IsVertical() ? BothHalves(left) : left.leftValue) +
                      (right.IsVertical() ? BothHalves(right) : right.rightValue);
    return ends + ArmsCount(line);
}

std::int32_t PointsOfCount(std::int32_t count) {
    // The first test also makes a negative count score nothing; 15 scores 15, while 12 scores 0.
    return count > 0 && count % allFivesDivisor == 0 ? count : 0;
}

std::int32_t CompareValueDomino(const Tile& clickedDomino, const Tile& chosenDomino) {
    const std::int32_t c1 = chosenDomino.FirstValue();
    const std::int32_t c2 = chosenDomino.SecondValue();
    const std::int32_t k1 = clickedDomino.FirstValue();
    const std::int32_t k2 = clickedDomino.SecondValue();
    for (const auto c : {c1, c2}) {
        for (const auto k : {k1, k2}) {
            if (c == k) {
                return c;
            }
        }
    }
    return 0;
}

std::int32_t GetSumDominoeClickedAllFives(const Line& line, const Tile& clickedDomino,
                                          LineIndex chosenDomino) {
    const auto a = BothHalves(clickedDomino);
    if (line.IsEmpty() || chosenDomino == NoTile) {
        return a;
    }
    const Tile& chosen = line.At(chosenDomino);
    const auto s = AllFivesCount(line);
    const auto m = CompareValueDomino(clickedDomino, chosen);
    if (chosen.IsDouble()) {
        const bool lone = line.Horizontal().size() == 1;
        const bool flankedSpinner = chosenDomino == line.Spinner() && !line.IsLeftMostDomino(chosenDomino) &&
                                    !line.IsRightMostDomino(chosenDomino);
        // Such a double is still counted in full afterwards; any other double stops counting.
        return lone || flankedSpinner ? s + a - m : s + a - 3 * m;
    }
    // A plain end loses m and gains the new tile's far value, a + s - 2m; a double shows both
    // halves, so only m comes off.
    return clickedDomino.IsDouble() ? s + a - m : s + a - 2 * m;
}

std::optional<HandResult> BlockedHandResult(std::span<const std::int32_t> pips,
                                            std::span<const bool> inGame) {
    std::optional<std::size_t> winner;
    for (std::size_t i = 0; i < pips.size() && i < inGame.size(); ++i) {
        // Strictly lower is required, so ties stay with the earlier seat.
        if (inGame[i] && (!winner || pips[i] < pips[*winner])) {
            winner = i;
        }
    }
    if (!winner) {
        return std::nullopt;
    }
    // Seats out of the game cannot win but their pips still count: 7, 4, 4 with the second seat
    // out gives winner 2 and total 15.
    return HandResult{static_cast<std::int32_t>(*winner), std::accumulate(pips.begin(), pips.end(), 0)};
}

std::optional<std::int32_t> GameWinner(std::span<const std::int32_t> totals, std::int32_t winScore) {
    if (totals.empty()) {
        return std::nullopt;
    }
    // max_element returns the first of equal maxima, so the earlier seat wins a tie.
    const auto best = std::max_element(totals.begin(), totals.end());
    if (*best < winScore) {
        return std::nullopt;
    }
    return static_cast<std::int32_t>(best - totals.begin());
}

} // namespace Dominoes::Rules
