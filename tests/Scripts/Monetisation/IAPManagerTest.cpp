// The purchase manager against a scripted store: start-up, buying, and every completed purchase granted
// exactly once, stored before the store hears of it, whether a shop listens or not.
#include "Monetisation/IAPManager.h"

#include "Data/StoreKeys.h"
#include "Engine2D/KeyValueStore.h"
#include "Engine2D/Log.h"
#include "support/ChipPacks.h"
#include "support/PurchaseScene.h"
#include "support/ScriptedPurchaseService.h"

#include <gtest/gtest.h>

namespace {

using Engine2D::LogLevel;
using Engine2D::PurchaseFailureReason;
using TestSupport::PACK_1;
using TestSupport::PACK_2;
using TestSupport::PACK_3;
using TestSupport::PACK_5;
using TestSupport::ScriptedPurchaseService;

// Tests play the store's side through `store`, completing or failing purchases, and read the
// results from the chip balance, the acknowledgements, the log and `heard`. The listener also
// notes the balance and the acknowledgement count at the moment it is called, which is how the
// order of granting, telling and acknowledging is checked.
class IAPManagerTest : public testing::Test {
protected:
    // Initialization takes two steps, the request and the store's answer. Tests that look at the
    // time between them do not use this helper.
    void Start() {
        purchases.manager->InitializePurchasing();
        store->SucceedInitialization();
    }
    // Every (success, product id) the registered listener heard.
    std::vector<std::string> Listen() {
        // The lambda records into members of the fixture, and tests read `heard` directly; the
        // returned vector is a copy made before anything was heard.
        purchases.manager->RegisterPurchase([this](bool success, const Engine2D::StoreProduct& product) {
            heard.push_back((success ? "done " : "failed ") + product.id);
            chipsWhenHeard = purchases.Chips();
            acknowledgedWhenHeard = store->acknowledged.size();
        });
        return heard;
    }

    TestSupport::PurchaseScene purchases;
    TestSupport::ScopedScriptedStore store;
    Engine2D::ScopedLogCapture log;
    std::vector<std::string> heard;
    // Neither starting value can pass for a real reading: a balance is not expected below zero,
    // and 99 is far from the 0 acknowledgements a listener should see.
    std::int32_t chipsWhenHeard = -1;
    std::size_t acknowledgedWhenHeard = 99;
};

TEST_F(IAPManagerTest, StartsTheStoreOnceWithTheFourPacksAndAnswersLaterCallersAtOnce) {
    std::vector<std::string> answers;
    purchases.manager->InitializePurchasing(
        [&](bool ok) { answers.push_back(ok ? "first ok" : "first failed"); });
    purchases.manager->InitializePurchasing();
    ASSERT_EQ(store->configured.size(), 1U) << "a store that is starting is not started again";
    // These are the products requested from the store, in this order. PACK_5 follows PACK_3
    // directly, since a fourth id is not sold.
    EXPECT_EQ(store->configured[0], (std::vector<std::string>{PACK_1, PACK_2, PACK_3, PACK_5}));
    // Until the store answers, the manager counts as not initialized and has no product list,
    // which is different from an empty one.
    EXPECT_FALSE(IAPManager::IsInitialized());
    EXPECT_FALSE(purchases.manager->GetProducts().has_value());
    store->SucceedInitialization();
    EXPECT_TRUE(IAPManager::IsInitialized());
    EXPECT_EQ(purchases.manager->GetProducts()->size(), 4U);
    EXPECT_TRUE(log->Contains("Title:Box of chips"));
    EXPECT_TRUE(log->Contains("Price:$8.99"));
    purchases.manager->InitializePurchasing(
        [&](bool ok) { answers.push_back(ok ? "second ok" : "second failed"); });
    // The first callback was passed once but is told twice, so a callback stays registered after
    // its first answer. The second is told during its own call, with no new request to the store.
    EXPECT_EQ(answers, (std::vector<std::string>{"first ok", "first ok", "second ok"}));
    EXPECT_EQ(store->configured.size(), 1U);
}

TEST_F(IAPManagerTest, AFailedStartLeavesItUninitialisedAndALaterCallTriesAgain) {
    // Starts as true so that the false checked below can only have come from the callback.
    bool answer = true;
    purchases.manager->InitializePurchasing([&](bool ok) { answer = ok; });
    store->FailInitialization();
    EXPECT_FALSE(answer);
    EXPECT_FALSE(IAPManager::IsInitialized());
    purchases.manager->InitializePurchasing();
    // A failed start does not block the next one: the second call configures the store again.
    EXPECT_EQ(store->configured.size(), 2U);
}

TEST_F(IAPManagerTest, BuyingLogsEachRefusalAndStartsOnePurchaseAtATime) {
    // The refusals come in turn: before initialization, for a product that is not on sale, and
    // while another purchase is still running. None of them reaches the store.
    purchases.manager->BuyProductID(PACK_2);
    EXPECT_TRUE(log->Contains("BuyProductID FAIL. Not initialized."));
    Start();
    purchases.manager->BuyProductID("com.marovell.domino.coin_pack_4");
    EXPECT_TRUE(log->Contains("BuyProductID: FAIL. Not purchasing product, either is not found or is not "
                              "available for purchase"));
    purchases.manager->BuyProductID(PACK_2);
    purchases.manager->BuyProductID(PACK_2);
    EXPECT_TRUE(log->Contains("Purchasing product asychronously: 'com.marovell.domino.coin_pack_2'"));
    EXPECT_TRUE(log->Contains("already under way"));
    EXPECT_EQ(store->purchases, std::vector<std::string>{PACK_2}) << "a double tap buys once";
    // The store's answer, even a cancel, ends the running purchase and lets the next one begin.
    // The logged id has the prefix "store." because it is the store's own id and not the product
    // id.
    store->Fail(PACK_2, PurchaseFailureReason::UserCancelled);
    EXPECT_TRUE(log->Contains("OnPurchaseFailed: FAIL. Product: 'store.com.marovell.domino.coin_pack_2', "
                              "PurchaseFailureReason: UserCancelled"));
    purchases.manager->BuyProductID(PACK_2);
    EXPECT_EQ(store->purchases.size(), 2U) << "the next purchase may start once the store has answered";
}

TEST_F(IAPManagerTest, AListenerHearsOfAGrantAlreadyStoredAndTheStoreHearsAfterIt) {
    Start();
    Listen();
    // Starting from 40 shows that the pack's 1150 chips are added to the balance: the listener
    // sees 1190.
    Engine2D::KeyValueStore::Current().SetInt("user_chip", 40);
    purchases.manager->BuyProductID(PACK_3);
    store->Complete(ScriptedPurchaseService::Paid(PACK_3, "GPA.1"));
    EXPECT_EQ(heard, std::vector<std::string>{"done com.marovell.domino.coin_pack_3"});
    EXPECT_EQ(chipsWhenHeard, 40 + 1150);
    // No acknowledgement had been made when the listener ran, and one exists afterwards. The order
    // is store the grant, tell the listener, acknowledge; if the game stops before the last step,
    // the purchase is still open at the store and can be delivered again.
    EXPECT_EQ(acknowledgedWhenHeard, 0U);
    EXPECT_EQ(store->acknowledged, std::vector<std::string>{"GPA.1"});
    EXPECT_TRUE(log->Contains("ProcessPurchase: PASS. Product: 'com.marovell.domino.coin_pack_3'"));
    EXPECT_TRUE(purchases.PurchaseEvents().empty()) << "the listening shop reports it";
}

TEST_F(IAPManagerTest, AnOrderDeliveredAgainIsOnlyAcknowledged) {
    Start();
    Listen();
    // The same order arrives three times, but the balance is 550 and not 1650, and the listener
    // hears it once. Each delivery is still acknowledged, because the store may have missed the
    // earlier answer.
    for (int delivery = 0; delivery < 3; ++delivery) {
        store->Complete(ScriptedPurchaseService::Paid(PACK_2, "GPA.7"));
    }
    EXPECT_EQ(purchases.Chips(), 550);
    EXPECT_EQ(heard.size(), 1U);
    EXPECT_EQ(store->acknowledged, (std::vector<std::string>{"GPA.7", "GPA.7", "GPA.7"}));
    // The grant leaves a record under the order id, holding the number of chips given. Finding it
    // is how a repeated delivery is told from a new one.
    EXPECT_EQ(Engine2D::KeyValueStore::Current().GetInt(std::string(StoreKeys::iap_order_prefix) + "GPA.7"),
              550);
}

TEST_F(IAPManagerTest, WithNoShopOpenThePurchaseIsGrantedAndReportedCentrally) {
    Start();
    // No listener is registered here, so the manager itself sends the analytics that an open shop
    // would have sent.
    store->Complete(ScriptedPurchaseService::Paid(PACK_1, "GPA.2"));
    EXPECT_EQ(purchases.Chips(), 105);
    EXPECT_EQ(store->acknowledged, std::vector<std::string>{"GPA.2"});
    const auto events = purchases.PurchaseEvents();
    ASSERT_EQ(events.size(), 3U);
    // The checks stop after the value and resume at the reason because the transaction id between
    // them changes from run to run. The money side has the value 1 and the chip side 105; the
    // third event is the milestone of a first purchase.
    EXPECT_TRUE(
        events[0].starts_with("track_iap dialog_shop iap_buy_done sink_money not_set Starter chips 1 "));
    EXPECT_TRUE(
        events[1].starts_with("track_iap dialog_shop iap_buy_done not_set source_chip Starter chips 105 "));
    EXPECT_TRUE(events[1].ends_with(" buy_hard_currency_pack_1"));
    EXPECT_EQ(events[2], "conversion_1_purchased");
}

// `purchase` holds the order id, the product id and the receipt, in that order, and `logged` is a
// fragment expected in exactly one error line.
struct BadPurchaseCase {
    const char* name;
    Engine2D::StorePurchase purchase;
    const char* logged;
    // The player bought this product and waits for it.
    bool awaited = true;
};

class IAPManagerBadPurchaseTest : public IAPManagerTest,
                                  public testing::WithParamInterface<BadPurchaseCase> {};

TEST_P(IAPManagerBadPurchaseTest, GrantsNothingAndLeavesItOpenAtTheStore) {
    Start();
    Listen();
    // Buying first marks the product as awaited, so the listener is told when its purchase is
    // refused. The unknown product cannot be bought, and its case therefore skips this step.
    if (GetParam().awaited) {
        purchases.manager->BuyProductID(GetParam().purchase.productId);
    }
    store->Complete(GetParam().purchase);
    EXPECT_EQ(purchases.Chips(), 0);
    // A refused purchase is not acknowledged, so it stays open at the store and is not closed
    // without its chips having been given.
    EXPECT_TRUE(store->acknowledged.empty());
    EXPECT_EQ(log->Count(LogLevel::Error, GetParam().logged), 1U);
    // The player waiting on the purchase hears it failed; nobody hears of one nobody waits for.
    EXPECT_EQ(heard.size(), GetParam().awaited ? 1U : 0U);
    if (!heard.empty()) {
        EXPECT_EQ(heard[0], "failed " + GetParam().purchase.productId);
    }
}

// The order id becomes part of a storage key, so an empty one or one with quotes is refused. In
// the two mismatch cases the receipt is well formed but made for another order or product, so only
// comparing it with the purchase reveals the difference. The last receipt is fifty arrays nested
// in each other, with every bracket closed.
INSTANTIATE_TEST_SUITE_P(
    BadPurchases, IAPManagerBadPurchaseTest,
    testing::Values(
        BadPurchaseCase{"UnknownProduct", ScriptedPurchaseService::Paid("com.other.game.gems", "GPA.3"),
                        "unknown product", false},
        BadPurchaseCase{"OrderIdWithQuotes", ScriptedPurchaseService::Paid(PACK_2, "GPA'; DROP"),
                        "malformed order id"},
        BadPurchaseCase{"EmptyOrderId", ScriptedPurchaseService::Paid(PACK_2, ""), "malformed order id"},
        BadPurchaseCase{"ReceiptOfAnotherOrder",
                        {"GPA.4", PACK_2, ScriptedPurchaseService::Paid(PACK_2, "GPA.5").receipt},
                        "receipt of order 'GPA.4' is malformed"},
        BadPurchaseCase{"ReceiptOfAnotherProduct",
                        {"GPA.4", PACK_2, ScriptedPurchaseService::Paid(PACK_5, "GPA.4").receipt},
                        "is malformed"},
        BadPurchaseCase{"ReceiptNotJson", {"GPA.4", PACK_2, "{\"order_id\": "}, "is malformed"},
        BadPurchaseCase{"ReceiptTooDeep",
                        {"GPA.4", PACK_2, std::string(50, '[') + std::string(50, ']')},
                        "is malformed"}),
    [](const auto& info) { return std::string(info.param.name); });

// A store file that refuses every write: the grant cannot be stored.
class FullStore final : public Engine2D::KeyValueStore {
public:
    // With `Read` also finding nothing, the store looks empty, so the order does not count as
    // already granted and processing goes on as far as the write.
    bool Has(std::string_view) const override { return false; }
    void Delete(std::string_view) override {}
    void DeleteAll() override {}

protected:
    std::optional<Value> Read(std::string_view) const override { return std::nullopt; }
    void Write(std::string_view, const Value&) override { throw std::runtime_error("disk full"); }
    // Both ways of writing throw, so the test does not depend on whether the grant is stored as
    // one entry or as several together.
    void WriteTogether(const std::vector<Entry>&) override { throw std::runtime_error("disk full"); }
};

TEST_F(IAPManagerTest, AGrantThatCannotBeStoredLeavesThePurchaseOpenForTheNextStart) {
    Start();
    Listen();
    // The previous store is kept by shared pointer and put back before the checks, so a failed
    // check cannot leave the refusing store in place for later tests.
    const auto previous = Engine2D::KeyValueStore::CurrentShared();
    Engine2D::KeyValueStore::SetCurrent(std::make_shared<FullStore>());
    store->Complete(ScriptedPurchaseService::Paid(PACK_5, "GPA.6"));
    Engine2D::KeyValueStore::SetCurrent(previous);
    // The exception is caught inside the manager and logged with its text. With neither the
    // listener nor the store told, nobody takes the chips as given, and the open purchase can be
    // delivered again.
    EXPECT_TRUE(store->acknowledged.empty());
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(log->Count(LogLevel::Error, "could not be stored (disk full)"), 1U);
}

TEST_F(IAPManagerTest, AFailureOfAProductTheStoreDoesNotSellIsOnlyLogged) {
    Start();
    Listen();
    // The listener expects a product from the store's list, and there is none for this id, so the
    // failure goes to the log alone.
    store->Fail("com.other.game.gems", PurchaseFailureReason::Unknown);
    EXPECT_TRUE(heard.empty());
    EXPECT_TRUE(log->Contains("does not sell: 'com.other.game.gems'"));
}

TEST(IAPManagerReasonTest, NamesTheAnalyticsReasonOfEachPack) {
    // The reasons are numbered by place among the packs on sale and not by id: PACK_5 is the
    // fourth pack and gives pack_4. The id ending in 4 is not sold and gives not_set, like the
    // empty id.
    const std::pair<const char*, Track::ReasonIAP> cases[] = {
        {PACK_1, Track::ReasonIAP::buy_hard_currency_pack_1},
        {PACK_2, Track::ReasonIAP::buy_hard_currency_pack_2},
        {PACK_3, Track::ReasonIAP::buy_hard_currency_pack_3},
        {PACK_5, Track::ReasonIAP::buy_hard_currency_pack_4},
        {"com.marovell.domino.coin_pack_4", Track::ReasonIAP::not_set},
        {"", Track::ReasonIAP::not_set}};
    for (const auto& [id, reason] : cases) {
        EXPECT_EQ(IAPManager::GetReasonByProductId(id), reason) << id;
    }
}

} // namespace
