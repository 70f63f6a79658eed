// Exactly-once grants under SIGKILL: a child process runs the real stack (the SQLite store file, the
// desktop store on its own thread with its record file, the purchase manager and an open shop) and buys
// chip packs; the test kills it at each stage of a purchase (the store has completed it, the grant is
// written, the store has closed it) and at random moments, 200 times, and after every restart checks the
// balance against the purchases the store approved: one grant each, none twice, none lost.
#include "Data/Prefs.h"
#include "Data/StoreKeys.h"
#include "Engine2D/Headless/Headless.h"
#include "Engine2D/Log.h"
#include "Engine2D/Random.h"
#include "Engine2D/SqliteKeyValueStore.h"
#include "Engine2D/Ui/Canvas.h"
#include "Monetisation/IAPManager.h"
#include "Native/Store/DesktopStore.h"
#include "Runtime/Core/MainThread.h"
#include "Scenes/Templates/DialogTemplates.h"
#include "UI/Dialog/ShopDialogV2.h"
#include "support/ChildProcess.h"
#include "support/ScratchFolder.h"

#include <chrono>
#include <csignal>
#include <gtest/gtest.h>
#include <map>
#include <optional>
#include <sstream>
#include <thread>
#include <unistd.h>

namespace {

using TestSupport::ChildProcess;

constexpr int KILLS = 200;
constexpr std::int32_t START_CHIPS = 1000;
// Long enough for a loaded machine to start a child and finish a purchase; a hang fails the test.
constexpr auto PATIENCE = std::chrono::seconds(30);
constexpr int RANDOM_KILL_MAX_MS = 40;

// Where a child halts for the kill; Anywhere keeps buying until it is killed.
enum class Stage {
    StoreCompleted,
    GrantWritten,
    Acknowledged,
    Anywhere,
};

const char* StageName(Stage stage) {
    switch (stage) {
    case Stage::StoreCompleted:
        return "completed";
    case Stage::GrantWritten:
        return "granted";
    case Stage::Acknowledged:
        return "acknowledged";
    case Stage::Anywhere:
        break;
    }
    return "anywhere";
}

void Say(int out, const std::string& line) {
    const std::string text = line + "\n";
    (void)!::write(out, text.data(), text.size());
}

[[noreturn]] void AwaitTheKill(int out, Stage stage) {
    Say(out, std::string("stage ") + StageName(stage));
    for (;;) {
        ::pause();
    }
}

// The store as the game sees it, telling the test what the store approved and halting at the stage asked.
class WatchedStore final : public Engine2D::IPurchaseService {
public:
    WatchedStore(std::shared_ptr<Native::DesktopStore> store, int out, Stage stage)
        : _store(std::move(store)), _out(out), _stage(stage) {}

    void Initialize(const std::vector<std::string>& ids, Engine2D::PurchaseServiceEvents events) override {
        auto granting = events.purchaseCompleted;
        events.purchaseCompleted = [this, granting](const Engine2D::StorePurchase& purchase) {
            Say(_out, "completed " + purchase.orderId + " " + purchase.productId);
            if (_stage == Stage::StoreCompleted) {
                AwaitTheKill(_out, _stage);
            }
            granting(purchase);
        };
        _store->Initialize(ids, std::move(events));
    }
    std::vector<Engine2D::StoreProduct> Products() const override { return _store->Products(); }
    void Purchase(const std::string& productId) override { _store->Purchase(productId); }
    void Acknowledge(const std::string& orderId) override {
        if (_stage == Stage::GrantWritten) {
            AwaitTheKill(_out, _stage);
        }
        _store->Acknowledge(orderId);
    }

private:
    std::shared_ptr<Native::DesktopStore> _store;
    int _out;
    Stage _stage;
};

struct ChildPlan {
    Stage stage = Stage::Anywhere;
    std::size_t firstProduct = 0;
    // The last run: report the balance and exit.
    bool quit = false;
};

// The game's start in the child: store file, desktop store, purchase manager, and the shop open over a
// canvas. Once every purchase the store delivered again is settled it says "ready <balance>", then buys.
void RunChild(int out, const std::filesystem::path& folder, const ChildPlan& plan) {
    Engine2D::ScopedLogCapture quiet;
    Engine2D::Headless headless;
    Engine2D::KeyValueStore::SetCurrent(
        std::make_shared<Engine2D::SqliteKeyValueStore>(folder / "prefs.sqlite3"));
    Ovra::Internal::MainThread::Install(headless.GetEngine());
    Dominoes::Scenes::DialogTemplates::Register(headless.GetEngine().GetTemplates());
    headless.GetEngine().GetSceneGraph().CreateObject("Canvas")->AddComponent<Engine2D::Canvas>();

    Native::DesktopStoreSettings settings;
    settings.latency = 0.0;
    settings.outcome = Native::PurchaseOutcome::Approve;
    auto store = std::make_shared<Native::DesktopStore>(
        Engine2D::Resources().Find("Config/store_products", {".json"}).value().string(),
        Native::StorePurchaseFile(folder / Native::StorePurchaseFile::FILE_NAME), settings,
        std::make_unique<Native::WorkerStoreTimeline>([](Native::StoreTimeline::Job event) {
            Ovra::Internal::MainThread::Dispatcher()->Dispatch(std::move(event));
        }));
    Engine2D::IPurchaseService::SetCurrent(std::make_shared<WatchedStore>(store, out, plan.stage));
    IAPManager::Reopen();
    ShopDialogV2* shop = ShopDialogV2::Open(nullptr);

    std::size_t granted = 0;
    IAPManager::Instance()->RegisterPurchase(
        [&granted](bool success, const Engine2D::StoreProduct&) { granted += success ? 1 : 0; });
    bool ready = false;
    std::size_t bought = 0;
    for (;;) {
        headless.Step();
        std::this_thread::sleep_for(std::chrono::microseconds(200));
        // Every purchase the store delivered (again) is granted and closed, and none is under way.
        const bool settled =
            IAPManager::IsInitialized() && store->OpenPurchases().empty() && (!ready || granted == bought);
        if (!settled) {
            continue;
        }
        if (!ready) {
            ready = true;
            // From here on it counts its own purchases, not the ones delivered again.
            granted = 0;
            Say(out, "ready " + std::to_string(Prefs::GetInt(Prefs::user_chip)));
            if (plan.quit) {
                return;
            }
        } else if (plan.stage == Stage::Acknowledged) {
            AwaitTheKill(out, plan.stage);
        }
        if (plan.stage == Stage::Anywhere || bought == 0) {
            const auto& ids = ShopDialogV2::coinPackIDs;
            shop->OnBuyClicked(std::string(ids[(plan.firstProduct + bought) % ids.size()]));
            ++bought;
        }
    }
}

class PurchaseKillTest : public testing::Test {
protected:
    void SetUp() override {
        Engine2D::SqliteKeyValueStore(scratch / "prefs.sqlite3").SetInt("user_chip", START_CHIPS);
    }

    std::function<int(int)> Body(const ChildPlan& plan) const {
        return [folder = scratch.Path(), plan](int out) {
            RunChild(out, folder, plan);
            return 0;
        };
    }

    std::int32_t Expected() const {
        std::int32_t chips = START_CHIPS;
        for (const auto& [order, product] : approved) {
            chips += *ShopDialogV2::ChipsGranted(product);
        }
        return chips;
    }
    // Takes in what the child says; false when a restart's balance is not the approved purchases'.
    bool Hear(const std::string& line) {
        std::istringstream words(line);
        std::string what;
        words >> what;
        if (what == "completed") {
            std::string order;
            std::string product;
            words >> order >> product;
            approved.emplace(order, product);
        } else if (what == "ready") {
            std::int32_t balance = 0;
            words >> balance;
            ++restarts;
            EXPECT_EQ(balance, Expected())
                << "after restart " << restarts << " with " << approved.size() << " approved purchases";
            return balance == Expected();
        }
        return true;
    }
    // Runs a child until it reaches its stage, or for anywhere until a random moment from its start or
    // from its "ready", and kills it there.
    void KillAt(const ChildPlan& plan, bool fromStart) {
        using Clock = std::chrono::steady_clock;
        ChildProcess child(Body(plan));
        const bool random = plan.stage == Stage::Anywhere;
        const auto wait = std::chrono::milliseconds(Engine2D::Random::Shared().Range(0, RANDOM_KILL_MAX_MS));
        std::optional<Clock::time_point> killAt;
        if (random && fromStart) {
            killAt = Clock::now() + wait;
        }
        for (;;) {
            if (killAt && Clock::now() >= *killAt) {
                break;
            }
            const auto limit =
                killAt ? std::chrono::duration_cast<std::chrono::milliseconds>(*killAt - Clock::now())
                       : std::chrono::milliseconds(PATIENCE);
            const auto line = child.Line(std::max(limit, std::chrono::milliseconds(0)));
            if (!line) {
                ASSERT_TRUE(killAt.has_value())
                    << "the child stopped talking before its stage " << StageName(plan.stage);
                continue;
            }
            ASSERT_TRUE(Hear(*line)) << *line;
            if (random && !killAt && line->starts_with("ready")) {
                killAt = Clock::now() + wait;
            }
            if (line->starts_with("stage ")) {
                break;
            }
        }
        ASSERT_TRUE(child.Kill()) << "the child ended before it was killed";
        ++kills;
        // What it said before dying still counts.
        while (const auto rest = child.Line(std::chrono::milliseconds(0))) {
            ASSERT_TRUE(Hear(*rest)) << *rest;
        }
    }

    TestSupport::ScratchFolder scratch;
    std::map<std::string, std::string> approved;
    int restarts = 0;
    int kills = 0;
};

TEST_F(PurchaseKillTest, EveryApprovedPurchaseIsGrantedOnceThroughTwoHundredKills) {
    Engine2D::Random::Shared().Seed(22);
    const Stage plans[] = {Stage::StoreCompleted, Stage::GrantWritten, Stage::Acknowledged, Stage::Anywhere,
                           Stage::Anywhere};
    for (int i = 0; i < KILLS && !HasFatalFailure(); ++i) {
        const Stage stage = plans[static_cast<std::size_t>(i) % std::size(plans)];
        KillAt({stage, static_cast<std::size_t>(i)}, stage == Stage::Anywhere && i % 2 == 0);
    }
    ASSERT_EQ(kills, KILLS);

    ChildProcess last(Body({Stage::Anywhere, 0, true}));
    for (auto line = last.Line(PATIENCE); line; line = last.Line(PATIENCE)) {
        ASSERT_TRUE(Hear(*line));
    }
    EXPECT_EQ(last.Wait(), 0);
    // A staged kill may also fall on a purchase delivered again at start; most follow a new one.
    EXPECT_GE(approved.size(), static_cast<std::size_t>(KILLS / 4)) << "the kills fell during purchases";

    Engine2D::SqliteKeyValueStore store(scratch / "prefs.sqlite3");
    EXPECT_EQ(store.GetInt("user_chip"), Expected());
    for (const auto& [order, product] : approved) {
        EXPECT_EQ(store.GetInt(std::string(StoreKeys::iap_order_prefix) + order, -1),
                  *ShopDialogV2::ChipsGranted(product))
            << order;
    }
}

} // namespace
