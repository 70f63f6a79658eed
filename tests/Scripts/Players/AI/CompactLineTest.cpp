// The compact line against the line of play over a million random positions in every mode: the same ends,
// the same places with their repeats, the same end and turn for every way, the same counts and points.
#include "Engine/Rules/CompactLine.h"

#include "Engine/Rules/Placement.h"
#include "Engine/Rules/Scoring.h"
#include "Engine2D/Random.h"
#include "Players/AI/WaysToPlay.h"

#include <gtest/gtest.h>

namespace {

using namespace Dominoes::Rules;

#ifdef NDEBUG
// Three modes at 333,333 positions each come to 999,999. A line is always played out once begun,
// so the real number can run past this floor.
constexpr std::int64_t positionsPerMode = 1'000'000 / 3;
#else
// Sanitized and debug builds run the same checks on fewer positions.
constexpr std::int64_t positionsPerMode = 30'000;
#endif

// Compares only the direction and the four side values, so two tiles that differ in another field,
// such as the sprite index, still count as lying the same.
bool SameLie(const Tile& a, const Tile& b) {
    return a.direction == b.direction && a.leftValue == b.leftValue && a.rightValue == b.rightValue &&
           a.upperValue == b.upperValue && a.lowerValue == b.lowerValue;
}

// The compact line names a place by the id of the tile lying there, the line of play by an index,
// so places are turned into ids before they are compared.
TileId IdAt(const Line& line, LineIndex index) {
    return IdOf(line.At(index));
}

// Drives one Line and one CompactLine through the same random plays and compares them at each position.
class Lockstep {
public:
    // Both lines get the same mode, and the seed alone fixes the plays, so a failing line can be
    // replayed from its seed.
    Lockstep(GameMode mode, std::uint64_t seed) : _line(mode), _compact(mode), _random(seed) {}

    // Plays a whole line out; returns the positions checked.
    std::int64_t PlayOut() {
        std::int64_t positions = 0;
        for (;;) {
            CheckPosition();
            ++positions;
            // An ASSERT in a helper returns only from that helper, so the failure is asked for
            // here to stop the run. The check comes before the play, so the empty line and the
            // last position without a way are covered too.
            if (::testing::Test::HasFailure() || !PlayRandomWay()) {
                return positions;
            }
        }
    }

private:
    void CheckPosition() {
        ASSERT_EQ(_compact, CompactLine::Of(_line)) << "laid tile by tile, it equals the line rebuilt";
        ASSERT_EQ(_compact.AllFivesCount(), AllFivesCount(_line));
        for (const auto end : {PositionInHistory::Left, PositionInHistory::Right, PositionInHistory::Upper,
                               PositionInHistory::Lower}) {
            ASSERT_EQ(_compact.EndAt(end).value, _line.EndValue(end));
        }
        // Tiles already on the table are asked about as well; both lines must answer alike for
        // them.
        for (TileId id = 0; id < NUMTILE; ++id) {
            CheckPlaces(id);
        }
    }

    void CheckPlaces(TileId id) {
        const auto tile = DealtTile(id);
        const auto places = ListOfValidPlaces(_line, tile);
        const auto compact = _compact.ValidPlaces(id);
        // The sizes must match before the loop may index both lists; the loop then holds order and
        // repeats to be equal.
        ASSERT_EQ(compact.size(), places.size()) << "tile " << int(id);
        for (std::size_t i = 0; i < places.size(); ++i) {
            ASSERT_EQ(compact[i], IdAt(_line, places[i]));
        }
        // On an empty line every tile must be playable, whatever the list of places holds.
        const bool playable = (_compact.Playable() & BitOf(id)) != 0;
        ASSERT_EQ(playable, _line.IsEmpty() || !places.empty()) << "tile " << int(id);
    }

    // Lays the way both ways and compares the turn, the side, the count and the points.
    void CheckWay(TileId id, LineIndex place) {
        Tile turned = DealtTile(id);
        PlaceDomino(turned, _line, place);
        const TileId placeId = place == NoTile ? NoTileId : IdAt(_line, place);
        // An opening tile has no end to join: NoTileId must give an empty end, and any real place
        // must give one.
        const auto end = _compact.EndFor(id, placeId);
        ASSERT_EQ(end.has_value(), place != NoTile);
        ASSERT_TRUE(SameLie(_compact.LaidTile(id, end), turned)) << "tile " << int(id);
        const auto points = AI::GetScoreOfChosenWay(DealtTile(id), place, _line);
        Line after = _line;
        after.Add(turned, place);
        // Without an end the count is the opening tile's own pips: [6|4] gives 10. Otherwise it is
        // worked out from the end, before the compact line is changed, and held against a copy of
        // the line with the tile added.
        const auto count = end ? _compact.CountAfter(id, *end) : PipsOfTile(id);
        ASSERT_EQ(count, AllFivesCount(after));
        // The counts must agree in every mode, but outside All Fives the expected points are 0
        // even for a count such as 10.
        ASSERT_EQ(_line.Mode() == GameMode::AllFives ? PointsOfCount(count) : 0, points);
    }

    bool PlayRandomWay() {
        struct Way {
            TileId id;
            LineIndex place;
        };
        // Room for the worst case, every tile at the largest number of places the compact list can
        // hold.
        FixedList<Way, NUMTILE * CompactPlaces::Capacity()> ways;
        for (TileId id = 0; id < NUMTILE; ++id) {
            // A laid tile may still match an end by its values, so it is skipped here or it could
            // be laid twice.
            if ((_compact.OnTable() & BitOf(id)) != 0) {
                continue;
            }
            if (_line.IsEmpty()) {
                ways.push_back({id, NoTile});
            }
            for (const auto place : ListOfValidPlaces(_line, DealtTile(id))) {
                ways.push_back({id, place});
            }
        }
        if (ways.empty()) {
            return false;
        }
        // Needs at least one way, which the return above ensures. Repeated places stay in the
        // list, so they are drawn more often.
        const auto pick = [&] { return ways[static_cast<std::size_t>(_random.Range(0, int(ways.size())))]; };
        // This way is checked but not played, which covers branches the line does not take. It may
        // be the same as the one played.
        const auto other = pick();
        CheckWay(other.id, other.place);
        const auto way = pick();
        CheckWay(way.id, way.place);
        Tile turned = DealtTile(way.id);
        PlaceDomino(turned, _line, way.place);
        // The id is read before the tile is added, while the index still belongs to the line it
        // was listed for.
        const TileId placeId = way.place == NoTile ? NoTileId : IdAt(_line, way.place);
        _line.Add(turned, way.place);
        EXPECT_TRUE(_compact.Play(way.id, placeId));
        return true;
    }

    // The two lines must take every play together; the next position check fails if only one of
    // them moves on.
    Line _line;
    CompactLine _compact;
    Engine2D::Random _random;
};

class CompactLineDifferential : public ::testing::TestWithParam<GameMode> {};

TEST_P(CompactLineDifferential, AgreesWithTheLineOfPlayEverywhere) {
    std::int64_t positions = 0;
    for (std::uint64_t seed = 1; positions < positionsPerMode && !HasFailure(); ++seed) {
        positions += Lockstep(GetParam(), seed).PlayOut();
    }
}

INSTANTIATE_TEST_SUITE_P(Modes, CompactLineDifferential,
                         ::testing::Values(GameMode::Draw, GameMode::Block, GameMode::AllFives));

TEST(CompactLine, RefusesATileThatFitsNoEnd) {
    CompactLine line(GameMode::Draw);
    const auto fiveThree = IdOf(Tile::Upright(3, 5));
    ASSERT_TRUE(line.Play(fiveThree, NoTileId));
    EXPECT_FALSE(line.Play(IdOf(Tile::Upright(1, 2)), fiveThree));
    // [3|3] would fit the 3 end of the opening tile, so it is the missing place alone that must
    // cause the refusal.
    EXPECT_FALSE(line.Play(IdOf(Tile::Upright(3, 3)), NoTileId)) << "a second opening tile";
    EXPECT_EQ(line.TilesOnTable(), 1);
}

} // namespace
