// Each event is mixed in with a tag of its own, so the same numbers in another event change the result.
#include "App/PlaySignature.h"

#include <fmt/format.h>

namespace {
// Folds the events of a run into one 64-bit number that depends on their content and order. Each
// handler mixes its tag first and then the event's fields, all ending in the Mix for one integer,
// which updates the shared hash. Changing a tag's value, the order of fields or what is mixed
// changes the signature of runs that played the same.
enum Tag : std::int64_t {
    deal = 1,
    draw,
    play,
    pass,
    handEnd,
    gameEnd
};
} // namespace

void PlaySignature::Mix(std::int64_t value) {
    constexpr std::uint64_t prime = 1099511628211ULL;
    // The conversion is defined for negative numbers as well: -1 becomes eight bytes of 0xFF.
    auto bits = static_cast<std::uint64_t>(value);
    for (int i = 0; i < 8; ++i) {
        // The lowest byte goes in first, taken by shifting and not from memory. The exclusive-or
        // comes before the multiplication, and the unsigned product wraps by design.
        _hash = (_hash ^ (bits & 0xFFU)) * prime;
        bits >>= 8U;
    }
}

void PlaySignature::Mix(const Dominoes::Rules::Tile& tile) {
    Mix(tile.leftValue);
    Mix(tile.rightValue);
    Mix(tile.upperValue);
    Mix(tile.lowerValue);
}

void PlaySignature::Mix(const Dominoes::TraceTotals& totals) {
    // The size goes in first, so lists of different lengths differ even when the extra totals are
    // zero.
    Mix(static_cast<std::int64_t>(totals.size()));
    for (const auto total : totals) {
        Mix(total);
    }
}

void PlaySignature::OnDeal(const Dominoes::TraceDeal& deal) {
    Mix(Tag::deal);
    Mix(deal.leader);
    for (const auto& hand : deal.hands) {
        for (const auto& tile : hand) {
            Mix(tile);
        }
    }
}

void PlaySignature::OnDraw(const Dominoes::TraceDraw& draw) {
    Mix(Tag::draw);
    Mix(draw.seat);
    Mix(draw.tile);
}

void PlaySignature::OnPlay(const Dominoes::TracePlay& play) {
    Mix(Tag::play);
    Mix(play.seat);
    Mix(play.tile);
    for (const char c : play.end) {
        Mix(c);
    }
    Mix(play.against ? 1 : 0);
    Mix(play.spinner ? 1 : 0);
    Mix(play.count);
    Mix(play.points);
    Mix(play.totals);
}

void PlaySignature::OnPass(const Dominoes::TracePass& pass) {
    Mix(Tag::pass);
    Mix(pass.seat);
}

void PlaySignature::OnHandEnd(const Dominoes::TraceHandEnd& end) {
    Mix(Tag::handEnd);
    Mix(end.winner);
    Mix(end.gain);
    Mix(end.totals);
}

void PlaySignature::OnGameEnd(const Dominoes::TraceGameEnd& end) {
    Mix(Tag::gameEnd);
    Mix(end.winner);
    Mix(end.totals);
}

std::string PlaySignature::Hex() const {
    // Padded with zeros on the left, so the text always has the same length: 0x1f gives
    // "000000000000001f".
    return fmt::format("{:016x}", _hash);
}
