// Plays whole hands of rules only with random legal moves, for property tests and benchmarks.
#pragma once

#include "Engine/Rules/Hand.h"
#include "Engine/Rules/Line.h"
#include "Engine/Rules/Placement.h"
#include "Engine/Rules/Scoring.h"
#include "Engine/Rules/Stock.h"
#include "Engine2D/Random.h"

#include <array>
#include <functional>

namespace TestSupport {

// Plays a hand of dominoes straight on the rules code, with the seats taking turns in order from
// seat 0. PlayHand deals, then calls Turn for each seat until one hand is empty or every seat has
// passed in a row; Turn draws if it must, picks a random legal tile and place, and updates the
// line and the points. Shuffle and choices share one generator, so a seed repeats the same play.
struct RandomHandResult {
    int plays = 0;
    int allFivesPoints = 0;
    int winner = -1;
};

class RandomPlay {
public:
    using Check = std::function<void(const RandomPlay&)>;

    // `seats` may be at most 4, the size of `hands`; entries past the seat count stay empty.
    RandomPlay(Dominoes::Rules::GameMode mode, int seats, std::uint64_t seed)
        : line(mode), seatCount(seats), random(seed) {}

    // Deals and plays one hand to its end; `afterEachPlay` sees every intermediate state.
    RandomHandResult PlayHand(const Check& afterEachPlay = {}) {
        Deal();
        RandomHandResult result;
        int passes = 0;
        for (int seat = 0; passes < seatCount; seat = (seat + 1) % seatCount) {
            if (!Turn(hands[static_cast<std::size_t>(seat)], result)) {
                ++passes;
                continue;
            }
            // Only passes in a row end the hand: with four seats, three passes and then a play
            // start the count again at zero. A blocked hand leaves `winner` at -1.
            passes = 0;
            ++result.plays;
            if (afterEachPlay) {
                afterEachPlay(*this);
            }
            // Tested after the callback, so the check also sees the winning play, with that seat's
            // hand already empty.
            if (hands[static_cast<std::size_t>(seat)].empty()) {
                result.winner = seat;
                break;
            }
        }
        return result;
    }

    Dominoes::Rules::Stock stock;
    Dominoes::Rules::Line line;
    std::array<Dominoes::Rules::Hand, 4> hands{};
    int seatCount;
    Engine2D::Random random;
    // Set by each play: the preview of the play and the count after it.
    int lastPreview = 0;
    int lastCount = 0;

private:
    void Deal() {
        stock.ResetHand();
        stock.Shuffle(random);
        line.ResetHand();
        for (int seat = 0; seat < seatCount; ++seat) {
            auto& hand = hands[static_cast<std::size_t>(seat)];
            hand.clear();
            for (int i = 0; i < Dominoes::Rules::NUMDEAL; ++i) {
                hand.push_back(*stock.DrawCard());
            }
        }
    }

    bool Turn(Dominoes::Rules::Hand& hand, RandomHandResult& result) {
        using namespace Dominoes::Rules;
        const bool draws = line.Mode() != GameMode::Block;
        // An empty line takes any tile, so the opening turn never draws. Tiles drawn before a pass
        // stay in the hand.
        while (!line.IsEmpty() && !HasCardToPlay(hand.Items(), line)) {
            if (!draws || !stock.IsDrawable()) {
                return false;
            }
            hand.push_back(*stock.DrawCard());
        }
        if (hand.empty()) {
            return false;
        }
        std::size_t pick = 0;
        PlaceList places;
        if (line.IsEmpty()) {
            pick = static_cast<std::size_t>(random.Range(0, static_cast<std::int32_t>(hand.size())));
        } else {
            // Ends because the drawing loop above was left with at least one playable tile in the
            // hand; tiles without a place are just picked again.
            do {
                pick = static_cast<std::size_t>(random.Range(0, static_cast<std::int32_t>(hand.size())));
                places = ListOfValidPlaces(line, hand[pick]);
            } while (places.empty());
        }
        const LineIndex place =
            places.empty()
                ? NoTile
                : places[static_cast<std::size_t>(random.Range(0, static_cast<std::int32_t>(places.size())))];
        Tile tile = hand[pick];
        // The preview has to be taken before the tile joins the line, while `lastCount` is taken
        // after, so a check can compare the two.
        lastPreview = GetSumDominoeClickedAllFives(line, tile, place);
        PlaceDomino(tile, line, place);
        tile.ownership = Ownership::History;
        line.Add(tile, place);
        hand.erase(pick);
        lastCount = AllFivesCount(line);
        if (line.Mode() == GameMode::AllFives) {
            result.allFivesPoints += PointsOfCount(lastCount);
        }
        return true;
    }
};

} // namespace TestSupport
