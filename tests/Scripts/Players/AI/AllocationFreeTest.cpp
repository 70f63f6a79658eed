// The computer seats look ahead on stack copies: a decision never reaches the heap, so a seat can think
// every frame without churning memory. Counts this thread's allocations while a decision runs.
#include "Players/AI/BlockingChooser.h"
#include "Players/AI/DrawStep.h"
#include "Players/AI/GreedyChooser.h"
#include "Players/AI/LearnedChooser.h"
#include "support/SeededPosition.h"

#include <atomic>
#include <cstdlib>
#include <gtest/gtest.h>
#include <new>
#include <vector>

namespace {

thread_local bool counting = false;
volatile std::size_t sink = 0;
std::atomic<int> allocations{0};

} // namespace

// The replaced pair is malloc and free on both sides; GCC, seeing them inlined at call sites, takes it for a
// mismatch.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif

void* operator new(std::size_t size) {
    if (counting) {
        ++allocations;
    }
    if (void* p = std::malloc(size == 0 ? 1 : size)) {
        return p;
    }
    throw std::bad_alloc();
}

// The nothrow form too: left to the sanitizer's allocator, its blocks would come back through free below.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    if (counting) {
        ++allocations;
    }
    return std::malloc(size == 0 ? 1 : size);
}

void operator delete(void* p, const std::nothrow_t&) noexcept {
    std::free(p);
}

void operator delete(void* p) noexcept {
    std::free(p);
}

void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}

#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif

namespace {

using namespace Dominoes::Rules;
using TestSupport::SeededPosition;

template <class Decide>
int AllocationsOf(Decide decide) {
    allocations = 0;
    counting = true;
    decide();
    counting = false;
    return allocations.load();
}

TEST(AllocationFreeTest, NoDecisionAllocates) {
    const auto position = TestSupport::FindSeededPosition(
        GameMode::AllFives, 12, [](const SeededPosition& p) { return p.line.Vertical().size() > 1; });
    ASSERT_TRUE(position);
    const auto& hand = position->hand;
    const auto& line = position->line;
    AI::BlockingChooser blocking;
    blocking.UpdateOpponentData(Line(GameMode::AllFives), 7);
    AI::LearnedChooser learned;
    EXPECT_EQ(AllocationsOf([&] { (void)AI::GreedyChooser{}.Choose(hand, line, GameMode::AllFives); }), 0);
    EXPECT_EQ(AllocationsOf([&] { (void)blocking.Choose(hand, line, GameMode::AllFives, 7); }), 0);
    EXPECT_EQ(AllocationsOf([&] { (void)learned.Choose(hand, line, GameMode::AllFives); }), 0);
    // The match's mode differs from the line's: the copy in that mode is on the stack too.
    EXPECT_EQ(AllocationsOf([&] { (void)AI::DecideDrawStep(hand, line, GameMode::Draw, true); }), 0);
    // The check itself sees allocations.
    EXPECT_GT(AllocationsOf([] { sink = std::vector<int>(16).size(); }), 0);
}

} // namespace
