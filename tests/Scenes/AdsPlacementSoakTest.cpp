// Thirty minutes of play on the virtual clock with the real ads stack behind every placement: the table's
// own interstitials (end of hand, the 180 s timer) and a player who keeps asking for the other placements,
// over ad networks whose fills, latencies and outcomes are drawn at random. Every request is answered
// exactly once, no two full-screen ads are ever on screen together, and the chips granted are the rewards
// the completed videos earned. The shop's video goes through a real shop over the table, which grants its
// own chips; the other dialogs' grants are played by the test.
#include "Data/Configs.h"
#include "Data/DataManager.h"
#include "Data/Prefs.h"
#include "Engine/Controller/GameController.h"
#include "Engine/Controller/HistoryController.h"
#include "Engine2D/Headless/Headless.h"
#include "Engine2D/KeyValueStore.h"
#include "Engine2D/Log.h"
#include "Engine2D/Random.h"
#include "Engine2D/WeakRef.h"
#include "Monetisation/IAPManager.h"
#include "Monetisation/MultiAdsController.h"
#include "Monetisation/MultiAdsManager.h"
#include "Native/Ads/DesktopAdNetworks.h"
#include "Native/Ads/TimerQueueTimeline.h"
#include "Native/NativeSide.h"
#include "Players/PlayerController.h"
#include "Runtime/Ads/Adapters/AdMob.h"
#include "Runtime/Ads/Adapters/IronSource.h"
#include "Runtime/Ads/Adapters/UnityAds.h"
#include "Runtime/Ads/Objects/ConnectionTest.h"
#include "Runtime/Bridge/MediationManager.h"
#include "Runtime/Bridge/MessageBridge.h"
#include "Runtime/Core/MainThread.h"
#include "Runtime/Core/PluginManager.h"
#include "Scenes/LoadingScene.h"
#include "Scenes/TableScene.h"
#include "Scenes/Templates/DialogTemplates.h"
#include "UI/Dialog/EndRoundDialog.h"
#include "UI/Dialog/LuckyDrawDialog.h"
#include "UI/Dialog/ReRoundDialog.h"
#include "UI/Dialog/ResultDialog.h"
#include "UI/Dialog/ShopDialogV2.h"
#include "UI/Dialog/ThankYouDialog.h"
#include "UI/Fader.h"
#include "UI/Items/ShopItemV2.h"
#include "support/RecordedAnalytics.h"
#include "support/ScopedMemoryStore.h"

#include <gtest/gtest.h>
#include <map>

namespace {

using Ovra::AdResult;

constexpr double SOAK_SECONDS = 30.0 * 60.0;
// How often the player may ask for a placement, in seconds of the clock.
constexpr double PLAYER_PAUSE = 4.0;
// Game seconds the human waits on its turn before it plays.
constexpr double HUMAN_THINKS = 2.0;

// The game's own configuration: "{}" as the launch sequence registers it.
class NoRemoteConfig final : public Ovra::IRemoteConfigManager {
public:
    Ovra::Task<bool> Initialize() override { return Ovra::Task<bool>::FromResult(true); }
    void Destroy() override {}
    bool GetBool(const std::string&) override { return false; }
    double GetDouble(const std::string&) override { return 0.0; }
    std::string GetString(const std::string&) override { return "{}"; }
};

// Sits between the game and its ads service, and checks that each show is answered once.
class CountingAds final : public Dominoes::IMultiAdsManager {
public:
    explicit CountingAds(std::shared_ptr<Dominoes::IMultiAdsManager> inner) : _inner(std::move(inner)) {}
    void Initialize() override { _inner->Initialize(); }
    void ShowBannerAd() override { _inner->ShowBannerAd(); }
    void HideBannerAd() override { _inner->HideBannerAd(); }
    void ShowInterstitial(Callback callback) override {
        _inner->ShowInterstitial(Counted(std::move(callback), false));
    }
    bool IsLoadedRewardedVideoAd() override { return _inner->IsLoadedRewardedVideoAd(); }
    void ShowRewardedVideoAd(Callback callback) override {
        _inner->ShowRewardedVideoAd(Counted(std::move(callback), true));
    }
    std::pair<float, float> GetBannerAdSize() override { return _inner->GetBannerAdSize(); }
    void ShowOpenAd() override { _inner->ShowOpenAd(); }

    int Outstanding() const { return static_cast<int>(answers.size()) - answered; }

    std::vector<int> answers;
    int answered = 0;
    std::map<AdResult, int> rewardedResults;
    std::map<AdResult, int> interstitialResults;
    std::function<void(AdResult)> onRewarded;

private:
    Callback Counted(Callback callback, bool rewarded) {
        const auto id = answers.size();
        answers.push_back(0);
        return [this, id, rewarded, callback = std::move(callback)](AdResult result) {
            if (++answers[id] == 1) {
                ++answered;
            }
            ++(rewarded ? rewardedResults : interstitialResults)[result];
            if (rewarded && onRewarded) {
                onRewarded(result);
            }
            callback(result);
        };
    }
    std::shared_ptr<Dominoes::IMultiAdsManager> _inner;
};

struct Placement {
    Track::Category category;
    bool rewarded;
    std::int32_t reward;
};

// Every placement the player reaches outside the table's own two; rewards as the owning screens grant.
const std::vector<Placement> PLACEMENTS{
    {Track::Category::dialog_pause, false, 0},       {Track::Category::dialog_lucky_draw, false, 0},
    {Track::Category::scene_loading, false, 0},      {Track::Category::dialog_get_money, true, 50},
    {Track::Category::dialog_lucky_draw, true, 100}, {Track::Category::dialog_welcom, true, 50},
    {Track::Category::dialog_re_round, true, 0},     {Track::Category::dialog_win_lose, true, 1000},
    {Track::Category::dialog_shop, true, 50},        {Track::Category::dialog_thank_you, true, 200},
};

Native::SimulatedNetworkSettings RandomSettings(Engine2D::Random& random, std::uint64_t seed) {
    Native::SimulatedNetworkSettings settings;
    settings.fillRate = random.Range(0.2F, 1.0F);
    settings.loadLatency = random.Range(0.05F, 4.0F);
    settings.initializeLatency = random.Range(0.05F, 1.0F);
    settings.showSeconds = random.Range(1.0F, 8.0F);
    settings.watchedRate = random.Range(0.3F, 0.8F);
    settings.closedEarlyRate = random.Range(0.0F, 1.0F - settings.watchedRate);
    settings.clickRate = random.Range(0.0F, 0.2F);
    settings.seed = seed;
    return settings;
}

class AdsPlacementSoakTest : public ::testing::Test {
protected:
    AdsPlacementSoakTest() {
        DataManager::Reopen();
        IAPManager::Reopen();
        Engine2D::Random::Shared().Seed(18);
        Engine2D::KeyValueStore::Current().SetInt(Prefs::user_chip, STARTING_CHIPS);
        auto& engine = headless.GetEngine();
        Ovra::Internal::ConnectionTest::SetProbeHost("probe.test");
        Ovra::Internal::MainThread::Install(engine);
        Ovra::AdMob::RegisterFactories();
        Ovra::IronSource::RegisterFactories();
        Ovra::UnityAds::RegisterFactories();
        Ovra::PluginManager::SetNative(native.Bindings());
        Ovra::PluginManager::InitializePlugins();
        auto bridge = std::dynamic_pointer_cast<Ovra::Internal::MessageBridge>(Ovra::PluginManager::Bridge());
        networks = Native::DesktopAdNetworks::Install(
            native.Desktop(),
            std::make_shared<Native::TimerQueueTimeline>(
                engine.RealTimers(), [bridge](const std::string& tag, const std::string& message) {
                    bridge->CallCpp(tag, message);
                }));
        networks->AnswerConnectionTests(true);
        Engine2D::Random draws(23);
        std::uint64_t seed = 100;
        for (const char* name : {"AdMob", "IronSource", "UnityAds"}) {
            networks->Network(name).SetSettings(RandomSettings(draws, seed++));
        }
        service->Initialize();
        Dominoes::MultiAdsController::GetInstance()->SetAdsService(counting);

        DataManager::Instance()->matchInfo =
            MatchInfo(Configs::NUM_READY_PLAYER, GameConfigs::GameMode::AllFives, 0, Configs::WIN_SCORE,
                      Configs::NUM_READY_PLAYER, 0);
        Dominoes::Scenes::TableScene::Register(engine.GetSceneManager());
        // A new game after a result comes through the loading scene.
        Dominoes::Scenes::LoadingScene::Register(engine.GetSceneManager());
        Dominoes::Scenes::DialogTemplates::Register(engine.GetTemplates());
        engine.GetSceneManager().LoadScene(Dominoes::Scenes::TableScene::Name);
        headless.SetJumpAhead(true);
        headless.Step();
    }
    ~AdsPlacementSoakTest() override {
        Ovra::Internal::MediationManager::Instance().AdDisplayer().Resolve(AdResult::Failed);
        Ovra::PluginManager::Shutdown();
        Ovra::Internal::MainThread::Uninstall();
        Ovra::Internal::ConnectionTest::SetProbeHost("");
    }
    double Now() { return headless.GetEngine().GetTime().RealTime(); }
    bool AtTheTable() {
        auto& engine = headless.GetEngine();
        return engine.GetSceneManager().ActiveSceneName() == Dominoes::Scenes::TableScene::Name &&
               engine.GetSceneGraph().FindObjectOfType<Fader>() == nullptr;
    }
    // The table in play; none while the loading scene stands between two games.
    GameController* Table() {
        return headless.GetEngine().GetSceneGraph().FindObjectOfType<GameController>();
    }
    // The human plays by itself once its turn has lasted a while: a pick on the draw board, else the
    // automatic play.
    void DriveHuman() {
        if (Table() == nullptr) {
            return;
        }
        auto& game = *Table();
        auto* human = game.humanPlayer1();
        const double gameTime = headless.GetEngine().GetTime().GameTime();
        if (!human->IsMyTurn() || game.endRound() || game.IsEndingRoutineRunning()) {
            turnSince = gameTime;
            return;
        }
        if (gameTime - turnSince < HUMAN_THINKS) {
            return;
        }
        turnSince = gameTime;
        if (!human->luckyDominoControllers().empty()) {
            human->LuckyBoardDominoOnClick(human->luckyDominoControllers().front());
        } else {
            human->AutoPlay();
        }
    }
    // The table's dialogs are answered as soon as they open, and only while no ad is outstanding, so that
    // the ads their answers ask for never take over another request's callbacks.
    void DriveDialogs() {
        if (counting->Outstanding() != 0 || shop != nullptr) {
            return;
        }
        auto& graph = headless.GetEngine().GetSceneGraph();
        // The ad timer's thank-you gift holds the table until it is taken, once.
        if (auto* thanks = graph.FindObjectOfType<ThankYouDialog>();
            thanks != nullptr && !thanks->IsHiding() && claimed.Get() != thanks) {
            claimed = Engine2D::WeakRef<ThankYouDialog>(thanks);
            thanks->OnClaimClicked();
            gifts += ThankYouDialog::CLAIM_CHIPS;
        } else if (auto* offer = graph.FindObjectOfType<ReRoundDialog>();
                   offer != nullptr && !offer->IsHiding()) {
            offer->OnOutsidePressed();
        } else if (auto* draw = graph.FindObjectOfType<LuckyDrawDialog>();
                   draw != nullptr && !draw->IsHiding()) {
            // Left without a pick: its chips are not a video's.
            draw->OnContinueClicked();
        } else if (auto* hand = graph.FindObjectOfType<EndRoundDialog>();
                   hand != nullptr && !hand->IsHiding()) {
            hand->OnContinueClicked();
        } else if (auto* result = graph.FindObjectOfType<ResultDialog>();
                   result != nullptr && !result->IsHiding()) {
            result->HumanWon() ? result->OnBetValueClicked() : result->OnNewClicked();
        }
    }
    // A dialog asks for its video over a table it froze, and lets the table go on when the video ends.
    void AskForPlacement(Engine2D::Random& random) {
        const auto& placement =
            PLACEMENTS[static_cast<std::size_t>(random.Range(0, static_cast<int>(PLACEMENTS.size())))];
        ++asked[placement.category];
        auto& time = headless.GetEngine().GetTime();
        time.SetTimeScale(0.0F);
        auto* front = Dominoes::MultiAdsController::GetInstance();
        if (!placement.rewarded) {
            front->ShowInterstitial(placement.category, [&time] { time.SetTimeScale(1.0F); });
            return;
        }
        earnedPerVideo = placement.reward;
        if (placement.category == Track::Category::dialog_shop) {
            WatchInShop();
            return;
        }
        const auto grant = [reward = placement.reward] {
            auto& store = Engine2D::KeyValueStore::Current();
            store.SetInt(Prefs::user_chip, store.GetInt(Prefs::user_chip, 0) + reward);
        };
        const auto goOn = [&time] { time.SetTimeScale(1.0F); };
        front->ShowRewardedAd(
            placement.category, goOn,
            [grant, goOn] {
                grant();
                goOn();
            },
            goOn);
    }

    // The shop as the pause dialog opens it (no menu under it), its free slot's watch button pressed.
    void WatchInShop() {
        shop = ShopDialogV2::Open(nullptr);
        ASSERT_NE(shop, nullptr);
        headless.Step();
        ASSERT_TRUE(shop->coinPacks.front()->IsWatchAds());
        shop->coinPacks.front()->OnWatchAdsClicked();
    }
    // Once the shop's video is answered the player closes the shop and the table goes on.
    void CloseShopWhenAnswered() {
        if (shop != nullptr && counting->Outstanding() == 0) {
            shop->Hide();
            shop = nullptr;
            headless.GetEngine().GetTime().SetTimeScale(1.0F);
        }
    }

    static constexpr std::int32_t STARTING_CHIPS = 10000;
    Engine2D::ScopedLogCapture log;
    ScopedMemoryStore store;
    TestSupport::RecordedAnalytics analytics;
    Engine2D::Headless headless;
    Native::NativeSide native = Native::NativeSide::Create(Native::NativeSideKind::Desktop);
    std::shared_ptr<Native::DesktopAdNetworks> networks;
    std::shared_ptr<Dominoes::MultiAdsManager> service =
        std::make_shared<Dominoes::MultiAdsManager>(std::make_shared<NoRemoteConfig>());
    std::shared_ptr<CountingAds> counting = std::make_shared<CountingAds>(service);
    std::map<Track::Category, int> asked;
    std::int32_t earnedPerVideo = 0;
    double turnSince = 0.0;
    ShopDialogV2* shop = nullptr;
    Engine2D::WeakRef<ThankYouDialog> claimed;
    std::int64_t gifts = 0;
};

TEST_F(AdsPlacementSoakTest, HalfAnHourOfPlayAnswersEveryRequestOnceAndPaysExactlyTheVideosWatched) {
    std::int64_t earned = 0;
    counting->onRewarded = [&](AdResult result) {
        earned += result == AdResult::Completed ? earnedPerVideo : 0;
    };
    Engine2D::Random player(31);
    auto* front = Dominoes::MultiAdsController::GetInstance();
    double nextAsk = PLAYER_PAUSE;
    front->ShowBannerAd();
    while (Now() < SOAK_SECONDS) {
        headless.RunFor(PLAYER_PAUSE / 16.0);
        DriveHuman();
        CloseShopWhenAnswered();
        DriveDialogs();
        // Placements are asked for at the table only: a dialog opened in the loading scene would go with it.
        const bool idle = counting->Outstanding() == 0 &&
                          headless.GetEngine().GetTime().TimeScale() == 1.0F && AtTheTable();
        if (Now() >= nextAsk && idle) {
            AskForPlacement(player);
            nextAsk = Now() + player.Range(0.5F, static_cast<float>(PLAYER_PAUSE));
        }
    }
    ASSERT_TRUE(headless.RunUntil([&] { return counting->Outstanding() == 0; }, 120.0));

    ASSERT_TRUE(headless.RunUntil([&] { return Table() != nullptr; }, 10.0));
    const auto* game = Table();
    EXPECT_EQ(std::count_if(counting->answers.begin(), counting->answers.end(), [](int n) { return n != 1; }),
              0)
        << "every request answered exactly once";
    EXPECT_EQ(networks->Screen()->Overlaps(), 0) << "never two full-screen ads at once";
    EXPECT_EQ(Engine2D::KeyValueStore::Current().GetInt(Prefs::user_chip, 0) - STARTING_CHIPS,
              earned + gifts);
    for (const auto& placement : PLACEMENTS) {
        EXPECT_GE(asked[placement.category], 10) << Track::ToString(placement.category);
    }
    EXPECT_GT(counting->rewardedResults[AdResult::Completed], 20);
    EXPECT_GT(counting->rewardedResults[AdResult::Canceled], 0);
    EXPECT_GT(counting->interstitialResults[AdResult::Completed], 20);
    EXPECT_GT(networks->Screen()->Shows(), 100) << "the networks really showed ads";
    const auto lines = analytics.Lines();
    const auto tableAds = std::count(lines.begin(), lines.end(), "track_ad scene_game interstitial ad_start");
    EXPECT_GE(tableAds, 10) << "the table's end-of-hand and timer interstitials";
    EXPECT_GE(lines.size(), counting->answers.size() * 2) << "each request and result reported";
    std::cout << "game time " << headless.GetEngine().GetTime().GameTime() << ", round " << game->roundCount()
              << ", line " << game->history()->GetLine().TileCount() << ", requests "
              << counting->answers.size() << " (table " << tableAds << "), shows "
              << networks->Screen()->Shows() << ", chips earned " << earned << "\n";
}

} // namespace
