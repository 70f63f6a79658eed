// The desktop store on a virtual clock: its listings, each outcome after its latency, the sheet, and the
// record of open purchases that a restart delivers again until they are acknowledged.
#include "Native/Store/DesktopStore.h"

#include "Engine2D/Clock.h"
#include "Engine2D/Log.h"
#include "Engine2D/Resources.h"
#include "Engine2D/TimerQueue.h"
#include "Runtime/Core/MainThreadDispatcher.h"
#include "support/ChipPacks.h"
#include "support/ScratchFolder.h"
#include "support/StoreEventLog.h"

#include <chrono>
#include <fstream>
#include <gtest/gtest.h>
#include <thread>

namespace {

using Engine2D::PurchaseFailureReason;
using Native::DesktopStore;
using Native::PurchaseOutcome;
using TestSupport::PACK_1;
using TestSupport::PACK_2;
using TestSupport::PACK_3;
using TestSupport::PACK_5;

// The tests pass nine tenths of this first and then the last tenth, to see that nothing is told
// early and that the answer comes on time.
constexpr double LATENCY = 0.5;

// Returns the path of the products file, not its text. value() throws when the resource is
// missing, which fails the test at once.
std::string GameProducts() {
    return Engine2D::Resources().Find("Config/store_products", {".json"}).value().string();
}

// The store's jobs run only when a test calls Pass, so each test decides exactly what has happened
// so far. The scratch folder outlives the stores built on it, which lets a second Start in the
// same test stand for a restart.
class DesktopStoreTest : public testing::Test {
protected:
    // A store as the program builds it at start-up, on the test's clock and the scratch folder's record.
    std::unique_ptr<DesktopStore> Start(PurchaseOutcome outcome = PurchaseOutcome::Approve,
                                        std::string products = GameProducts()) {
        // The store returned is still initialising: its listing comes one latency later. Starting
        // again reads the purchase record that the previous store left in the folder.
        Native::DesktopStoreSettings settings;
        settings.latency = LATENCY;
        settings.outcome = outcome;
        auto store = std::make_unique<DesktopStore>(
            std::move(products), Native::StorePurchaseFile(scratch / Native::StorePurchaseFile::FILE_NAME),
            settings, std::make_unique<Native::TimerStoreTimeline>(timers));
        // The game configures four packs. Pack 4 is left out on purpose, and a later test tries to
        // buy it.
        store->Initialize({PACK_1, PACK_2, PACK_3, PACK_5}, log.Events());
        return store;
    }
    void Pass(double seconds) {
        clock.Advance(seconds);
        timers.RunDue();
        // Jobs scheduled by the ones that ran are due at the same moment when they have no latency.
        timers.RunDue();
    }
    // A store past its initialisation. The lines are cleared so that a test sees only the events
    // of its own purchases, without "initialized" in front.
    std::unique_ptr<DesktopStore> Started(PurchaseOutcome outcome = PurchaseOutcome::Approve) {
        auto store = Start(outcome);
        Pass(LATENCY);
        log.lines.clear();
        return store;
    }

    // The timers refer to the clock, so it is declared before them. Stores are locals of the tests
    // and are gone before any of these members.
    TestSupport::ScratchFolder scratch;
    Engine2D::VirtualClock clock;
    Engine2D::TimerQueue timers{clock};
    TestSupport::StoreEventLog log;
};

TEST_F(DesktopStoreTest, ListsTheConfiguredProductsInTheirOrderWithTitlesAndPricesAfterItsLatency) {
    auto store = Start();
    // 0.45 of the 0.5 seconds: neither the event nor the list of products may be there yet.
    Pass(LATENCY * 0.9);
    EXPECT_TRUE(log.lines.empty());
    EXPECT_TRUE(store->Products().empty());
    Pass(LATENCY * 0.1);
    EXPECT_EQ(log.lines, std::vector<std::string>{"initialized"});
    const auto products = store->Products();
    ASSERT_EQ(products.size(), 4U);
    // The order is that of the ids given to Initialize, so index 2 is pack 3 and index 3 is pack
    // 5.
    EXPECT_EQ(products[0].id, PACK_1);
    EXPECT_EQ(products[3].id, PACK_5);
    EXPECT_EQ(products[2].localizedTitle, "Box of chips");
    EXPECT_EQ(products[2].localizedPriceString, "$9.99");
    EXPECT_EQ(products[2].isoCurrencyCode, "USD");
    EXPECT_TRUE(products[2].availableToPurchase);
}

// What the store is set to answer, the line the event log must show for it, and whether the
// purchase stays in the record of open purchases afterwards.
struct OutcomeCase {
    const char* name;
    PurchaseOutcome outcome;
    const char* event;
    bool recorded;
};

class DesktopStoreOutcomeTest : public DesktopStoreTest, public testing::WithParamInterface<OutcomeCase> {};

TEST_P(DesktopStoreOutcomeTest, AnswersAPurchaseAfterItsLatency) {
    auto store = Started(GetParam().outcome);
    store->Purchase(PACK_2);
    Pass(LATENCY * 0.9);
    EXPECT_TRUE(log.lines.empty());
    Pass(LATENCY * 0.1);
    EXPECT_EQ(log.lines, std::vector<std::string>{GetParam().event});
    // OpenPurchases holds what is not yet settled with the game: nothing after a refusal, one
    // entry after a sale or a deferred payment.
    EXPECT_EQ(store->OpenPurchases().size(), GetParam().recorded ? 1U : 0U);
    // The store is free for the next purchase either way.
    store->Purchase(PACK_3);
    Pass(LATENCY);
    // One line for each of the two purchases: the first one, even when still open, did not block
    // the second.
    EXPECT_EQ(log.lines.size(), 2U);
}

// An approved purchase stays recorded because it has not been acknowledged, and a pending one
// because its payment is still to come. Declined and failed ones leave nothing to deliver later.
INSTANTIATE_TEST_SUITE_P(
    Outcomes, DesktopStoreOutcomeTest,
    testing::Values(
        OutcomeCase{"Approve", PurchaseOutcome::Approve, "completed com.marovell.domino.coin_pack_2", true},
        OutcomeCase{"Decline", PurchaseOutcome::Decline,
                    "failed com.marovell.domino.coin_pack_2 UserCancelled", false},
        OutcomeCase{"Fail", PurchaseOutcome::Fail, "failed com.marovell.domino.coin_pack_2 PaymentDeclined",
                    false},
        OutcomeCase{"Pending", PurchaseOutcome::Pending, "deferred com.marovell.domino.coin_pack_2", true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DesktopStoreTest, ACompletedPurchaseCarriesAUniqueOrderAndAReceiptNamingIt) {
    auto store = Started();
    store->Purchase(PACK_3);
    Pass(LATENCY);
    // The same pack is bought again while the first order is still unacknowledged, so the order id
    // is what tells the two apart.
    store->Purchase(PACK_3);
    Pass(LATENCY);
    ASSERT_EQ(log.completed.size(), 2U);
    EXPECT_NE(log.completed[0].orderId, log.completed[1].orderId);
    // The receipt is JSON text. It must name the same order as the event, so that a receipt can be
    // matched to its purchase.
    const auto receipt = nlohmann::json::parse(log.completed[0].receipt);
    EXPECT_EQ(receipt["order_id"], log.completed[0].orderId);
    EXPECT_EQ(receipt["product_id"], PACK_3);
}

TEST_F(DesktopStoreTest, RefusesWhatItCannotSell) {
    auto early = Start();
    // The store is still within its initialisation latency and has no listing, so it cannot sell
    // even a configured pack.
    early->Purchase(PACK_2);
    Pass(0.0);
    EXPECT_EQ(log.lines,
              std::vector<std::string>{"failed com.marovell.domino.coin_pack_2 PurchasingUnavailable"});
    Pass(LATENCY);
    log.lines.clear();
    // Pack 4 was never configured, pack 2 is accepted, and pack 3 is refused because pack 2 is
    // still under way. Only the two refusals show after Pass(0.0); the sale of pack 2 takes the
    // full latency.
    early->Purchase("com.marovell.domino.coin_pack_4");
    early->Purchase(PACK_2);
    early->Purchase(PACK_3);
    Pass(0.0);
    EXPECT_EQ(log.lines,
              (std::vector<std::string>{"failed com.marovell.domino.coin_pack_4 ProductUnavailable",
                                        "failed com.marovell.domino.coin_pack_3 ExistingPurchasePending"}));
    Pass(LATENCY);
    EXPECT_EQ(log.lines.back(), "completed com.marovell.domino.coin_pack_2");
}

TEST_F(DesktopStoreTest, TheSheetAsksThePlayerAndOnlyItsOwnAnswerCounts) {
    auto store = Started(PurchaseOutcome::Player);
    store->Purchase(PACK_5);
    // The latency runs twice in this flow: once before the sheet opens and once between the
    // player's answer and the event.
    Pass(LATENCY);
    const auto sheet = store->Sheet()->Current();
    ASSERT_TRUE(sheet.has_value());
    EXPECT_EQ(sheet->productTitle, "Chest of chips");
    EXPECT_EQ(sheet->price, "$39.99");
    // Each answer names the sheet it is for. One for another id is turned down and leaves this
    // sheet open for the real answer.
    EXPECT_FALSE(store->Sheet()->Respond(sheet->id + 1, true)) << "an answer to another sheet";
    EXPECT_TRUE(store->Sheet()->Respond(sheet->id, false));
    EXPECT_FALSE(store->Sheet()->Respond(sheet->id, true)) << "answered once";
    Pass(LATENCY);
    // A single line: neither the wrong id nor the second answer, which tried to approve after the
    // refusal, produced an event.
    EXPECT_EQ(log.lines, std::vector<std::string>{"failed com.marovell.domino.coin_pack_5 UserCancelled"});

    store->Purchase(PACK_5);
    Pass(LATENCY);
    // The second purchase opens a sheet of its own, so its id is read afresh instead of reusing
    // the one answered above.
    ASSERT_TRUE(store->Sheet()->Respond(store->Sheet()->Current()->id, true));
    Pass(LATENCY);
    EXPECT_EQ(log.lines.back(), "completed com.marovell.domino.coin_pack_5");
    EXPECT_FALSE(store->Sheet()->Current().has_value());
}

TEST_F(DesktopStoreTest, AnOpenPurchaseIsDeliveredAgainAtEveryStartUntilAcknowledged) {
    {
        // The inner scope ends the store as closing the program would; only the record in the
        // scratch folder carries over to the next one.
        auto store = Started();
        store->Purchase(PACK_2);
        store->Purchase(PACK_3); // refused: one at a time
        Pass(LATENCY);
        store->Purchase(PACK_3);
        Pass(LATENCY);
    }
    ASSERT_EQ(log.completed.size(), 2U);
    const auto first = log.completed[0];
    // A fresh log makes sure that the deliveries checked next come from the restarted store.
    log = {};
    {
        auto store = Start();
        Pass(LATENCY);
        // The listing is announced first and the open purchases follow, oldest first.
        EXPECT_EQ(log.lines,
                  (std::vector<std::string>{"initialized", "completed com.marovell.domino.coin_pack_2",
                                            "completed com.marovell.domino.coin_pack_3"}));
        // A redelivery has to repeat the original order id and receipt; with a new id the game
        // could not recognise a purchase it had already granted.
        EXPECT_EQ(log.completed[0].orderId, first.orderId);
        EXPECT_EQ(log.completed[0].receipt, first.receipt);
        // Only the first order is acknowledged, so the next start must still deliver the second.
        // Pass(0.0) lets due jobs run before the store is destroyed.
        store->Acknowledge(first.orderId);
        Pass(0.0);
    }
    log = {};
    auto store = Start();
    Pass(LATENCY);
    EXPECT_EQ(log.lines,
              (std::vector<std::string>{"initialized", "completed com.marovell.domino.coin_pack_3"}));
}

TEST_F(DesktopStoreTest, APendingPaymentCompletesAtTheNextStart) {
    {
        // The purchase is only deferred when this store ends. The next start finds it in the
        // record and completes it, although that store never saw the purchase itself.
        auto store = Started(PurchaseOutcome::Pending);
        store->Purchase(PACK_1);
        Pass(LATENCY);
    }
    log = {};
    auto store = Start();
    Pass(LATENCY);
    EXPECT_EQ(log.lines,
              (std::vector<std::string>{"initialized", "completed com.marovell.domino.coin_pack_1"}));
    // Completed is not yet acknowledged: the purchase stays in the record, now without its
    // deferred mark, and would be delivered again.
    ASSERT_EQ(store->OpenPurchases().size(), 1U);
    EXPECT_FALSE(store->OpenPurchases()[0].deferred);
}

TEST_F(DesktopStoreTest, ADamagedRecordIsMovedAsideAndTheStoreStartsWithNoOpenPurchases) {
    const auto record = scratch / Native::StorePurchaseFile::FILE_NAME;
    // The text breaks off in the middle of an entry, so it cannot be parsed. The temporary stream
    // closes at the end of this statement, so the file is written before the store reads it.
    std::ofstream(record) << R"({"purchases": [{"order_id": "DSK-1", "product_id")";
    Engine2D::ScopedLogCapture capture;
    auto store = Start();
    Pass(LATENCY);
    EXPECT_EQ(log.lines, std::vector<std::string>{"initialized"});
    // The damaged file is kept under a new name, so its contents are not lost when the store
    // writes a record again.
    EXPECT_TRUE(std::filesystem::exists(record.string() + ".corrupt-1"));
    EXPECT_TRUE(capture->Contains("cannot be read"));
}

TEST_F(DesktopStoreTest, SellsOnlyWhatBothTheGameConfiguredAndTheFileListsAndNamesTheRest) {
    const auto file = scratch / "products.json";
    // Four rows against the four configured packs: 5 and 1 match, 9 was not configured, and 2 is
    // dropped for its negative price. Pack 3 has no row at all. That leaves packs 1 and 5, in the
    // game's order and not the file's.
    std::ofstream(file) << R"({"currency": {"code": "USD", "symbol": "$"}, "products": [
        {"id": "com.marovell.domino.coin_pack_5", "title": "Chest", "price": 39.99},
        {"id": "com.marovell.domino.coin_pack_9", "title": "Unknown", "price": 1},
        {"id": "com.marovell.domino.coin_pack_2", "title": "Bag", "price": -4.99},
        {"id": "com.marovell.domino.coin_pack_1", "title": "Starter", "price": 0.99}]})";
    Engine2D::ScopedLogCapture capture;
    auto store = Start(PurchaseOutcome::Approve, file.string());
    Pass(LATENCY);
    const auto products = store->Products();
    ASSERT_EQ(products.size(), 2U);
    EXPECT_EQ(products[0].id, PACK_1) << "in the order the game configured them";
    EXPECT_EQ(products[1].id, PACK_5);
    EXPECT_TRUE(
        capture->Contains("lists 'com.marovell.domino.coin_pack_9', which the game did not configure"));
    // Pack 2 does have a row, but the bad price disqualifies it, so it is reported as not listed
    // as well as for its price.
    EXPECT_TRUE(capture->Contains("does not list 'com.marovell.domino.coin_pack_2'"));
    EXPECT_TRUE(capture->Contains("does not list 'com.marovell.domino.coin_pack_3'"));
    EXPECT_TRUE(capture->Contains("its price is negative"));
    // Being configured by the game is not enough: a pack without a usable row is refused like an
    // unknown one.
    store->Purchase(PACK_2);
    Pass(0.0);
    EXPECT_EQ(log.lines.back(), "failed com.marovell.domino.coin_pack_2 ProductUnavailable");
}

TEST_F(DesktopStoreTest, AProductsFileThatCannotBeReadFailsTheStart) {
    const auto broken = scratch / "products.json";
    std::ofstream(broken) << "{\"currency\": {\"code\": \"USD\"}, \"products\": [";
    // The log and the capture are renewed for each file, so the single failure and the single
    // error line are counted per start.
    for (const std::string& file : {std::string(), (scratch / "missing.json").string(), broken.string()}) {
        log = {};
        Engine2D::ScopedLogCapture capture;
        auto store = Start(PurchaseOutcome::Approve, file);
        Pass(LATENCY);
        EXPECT_EQ(log.lines, std::vector<std::string>{"initialize failed"}) << file;
        EXPECT_TRUE(store->Products().empty());
        EXPECT_EQ(capture->Count(Engine2D::LogLevel::Error, "Desktop store"), 1U) << file;
    }
}

// On its own thread, as in the program: events reach the listener only through the main thread's queue.
TEST(DesktopStoreThreadTest, AnswersFromItsThreadAndTellsTheGameOnTheMainThread) {
    TestSupport::ScratchFolder scratch;
    auto dispatcher = std::make_shared<Ovra::Internal::MainThreadDispatcher>();
    Native::DesktopStoreSettings settings;
    // Real seconds this time, since the worker has its own thread and no virtual clock drives it.
    settings.latency = 0.01;
    settings.outcome = PurchaseOutcome::Approve;
    // The timeline hands its events to the dispatcher, which holds them until Pump runs them on
    // the thread that calls it, here the main one.
    DesktopStore store(
        GameProducts(), Native::StorePurchaseFile(scratch / Native::StorePurchaseFile::FILE_NAME), settings,
        std::make_unique<Native::WorkerStoreTimeline>(
            [dispatcher](Native::StoreTimeline::Job event) { dispatcher->Dispatch(std::move(event)); }));
    TestSupport::StoreEventLog log;
    const auto mainThread = std::this_thread::get_id();
    bool elsewhere = false;
    auto events = log.Events();
    // The log's own handler is copied before it is replaced, so the wrapper can note the thread
    // and still pass the purchase on to the log.
    const auto completed = events.purchaseCompleted;
    events.purchaseCompleted = [&](const Engine2D::StorePurchase& purchase) {
        // Once set, the flag stays set, so a single event on the wrong thread is enough to fail
        // the test.
        elsewhere = elsewhere || std::this_thread::get_id() != mainThread;
        completed(purchase);
    };
    store.Initialize({PACK_2}, events);
    // Pumps until the log has that many lines or ten seconds have passed. The return value says
    // which, so a lost event fails the test instead of hanging it.
    const auto pumpUntil = [&](std::size_t count) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (log.lines.size() < count && std::chrono::steady_clock::now() < deadline) {
            dispatcher->Pump();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return log.lines.size() >= count;
    };
    ASSERT_TRUE(pumpUntil(1));
    for (int i = 0; i < 5; ++i) {
        store.Purchase(PACK_2);
        // The first line is "initialized", so round 0 waits for 2 lines and round 4 for 6.
        ASSERT_TRUE(pumpUntil(2 + static_cast<std::size_t>(i)));
        store.Acknowledge(log.completed.back().orderId);
    }
    EXPECT_EQ(log.completed.size(), 5U);
    EXPECT_FALSE(elsewhere);
    EXPECT_EQ(store.Products().size(), 1U);
}

} // namespace
