// A player's first sessions with the whole program, one per mode and one in Vietnamese: the first launch
// and its welcome gift, chips bought in the menu's shop, the mode unlocked, a game for 50 chips played
// through every dialog to a won result collected twice with a video, then in the next game the pause
// dialog's shop and a pack bought on the store's sheet, back to the menu, settings, quit; then a relaunch
// that continues the saved game. The chips are the test's own tally of what it did, checked against the
// store after every step.
#include "Data/Configs.h"
#include "Data/Stakes.h"
#include "UI/BetDialog.h"
#include "UI/Dialog/NoAdDialog.h"
#include "UI/Dialog/PauseDialogV2.h"
#include "UI/Dialog/SettingDialogV3.h"
#include "UI/Dialog/ShopDialogV2.h"
#include "UI/Dialog/UnLockModeDialog.h"
#include "UI/Dialog/WatchAdFailDialog.h"
#include "UI/Dialog/WelcomGiftDialogV2.h"
#include "UI/Items/ShopItemV2.h"
#include "UI/MenuSceneController.h"
#include "support/JourneyDriver.h"
#include "support/JourneyStakes.h"
#include "support/JourneyTable.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {

using TestSupport::Journey::PACK;
using TestSupport::Journey::PACK_CHIPS;
using TestSupport::Journey::STAKE;

using GameMode = GameConfigs::GameMode;
using TestSupport::JourneyDriver;
using TestSupport::JourneyTable;

// Longer than the result's count-up to a total past the win score.
constexpr double RESULT_COUNT_UP = 8.0;
// Games the player may lose before the one it wins.
constexpr int GAMES_TO_WIN = 6;

// One row of the table at the bottom. The name becomes part of the test's own name, so it must be
// unique and made of letters, digits or underscores.
struct Journey {
    const char* name;
    GameMode mode;
    const char* language;
    // The menu's buttons for the mode, locked and open ("" when the mode is open from the start).
    const char* locked;
    const char* open;
    // Taken off the tally only when a locked button is named, so the Draw rows leave it at 0.
    std::int32_t unlockPrice;
    // Packs bought in the menu's shop before the mode is opened; the pause dialog's shop later
    // adds one more in every row.
    int packs;
    // The first session runs on this seed and the relaunch on the next one: a row with 11 plays on
    // 11, then 12.
    std::uint64_t seed;
};

// The steps below are void because ASSERT macros can only return from a void function, and such a
// return leaves just the step itself. Callers therefore wrap the longer steps in
// ASSERT_NO_FATAL_FAILURE, or the journey would run on from a broken state.
class PlayerJourneyTest : public testing::TestWithParam<Journey> {
protected:
    // Both drivers of a test get this one store, which is how the relaunch finds what the first
    // session saved. The framework builds a new fixture for each row, so each first launch starts
    // with an empty store.
    std::shared_ptr<Engine2D::MemoryKeyValueStore> store = std::make_shared<Engine2D::MemoryKeyValueStore>();
    std::vector<std::string> faults;

    // The scene alone is not enough: the table counts as up once either side has the turn, so
    // callers don't act while nobody can play yet.
    static bool TableUp(JourneyDriver& d) {
        auto* game = d.Graph().FindObjectOfType<GameController>();
        return d.In(Configs::SCENE_GAME_OFFLINE) && game != nullptr &&
               (game->humanPlayer1()->IsMyTurn() || game->blockingAI1()->IsMyTurn());
    }

    void WelcomeGift(JourneyDriver& d) {
        ASSERT_NE(d.AwaitOpen<WelcomGiftDialogV2>("the welcome gift"), nullptr);
        d.headless.Step();
        // The gift is expected in the balance one frame after the dialog opens, before OK is
        // tapped; OK must then leave the chips as they are.
        d.Moved(Configs::FIRST_CHIP, "as the welcome gift opens");
        ASSERT_TRUE(d.Tap("dialog_welcom_ok"));
        d.headless.RunFor(WelcomGiftDialogV2::HIDE_AFTER_OK + 0.5);
        d.ExpectChips("after the welcome gift");
    }

    // In the open shop: the pack's card, then Buy on the store's sheet over the game.
    void BuyPacks(JourneyDriver& d, int packs) {
        // The shop has to stay open for the whole loop, since each round finds the card through
        // this same pointer.
        auto* shop = d.AwaitOpen<ShopDialogV2>("the shop");
        ASSERT_NE(shop, nullptr);
        for (int i = 0; i < packs; ++i) {
            // Read from the tally before the tap, so the wait below ends at the first change of
            // the stored balance, whatever its size. Moved then holds that change to exactly one
            // pack.
            const auto before = d.chips;
            d.TapAt(Engine2D::RectTransform::Of(*shop->coinPacks[PACK]->buyButton->GetGameObject())
                        .ScreenRect()
                        .Center());
            ASSERT_TRUE(d.AwaitNative([&] { return d.Button("StoreBuy") != nullptr; },
                                      "the store's sheet never came up"));
            d.ExpectChips("with the store's sheet up: nothing paid yet");
            ASSERT_TRUE(d.Tap("StoreBuy"));
            d.AwaitNative([&] { return d.Stored(Prefs::user_chip) != before; },
                          "the store never granted the pack");
            d.Moved(PACK_CHIPS, "after a pack bought");
        }
        ASSERT_TRUE(d.Tap("Close"));
        d.headless.RunFor(1.0);
        d.ExpectChips("after the shop");
    }

    // Expects the menu with nothing over it, and leaves a table where somebody has the turn and
    // the stake is paid.
    void StartGame(JourneyDriver& d, const Journey& journey) {
        // A row without a locked button goes straight to the mode's open button.
        if (journey.locked[0] != '\0') {
            ASSERT_TRUE(d.Tap(journey.locked));
            ASSERT_NE(d.AwaitOpen<UnLockModeDialog>("the unlock offer"), nullptr);
            ASSERT_TRUE(d.Tap("dialog_unlock_yes"));
            d.Moved(-journey.unlockPrice, "after the unlock");
            d.headless.RunFor(1.0);
        }
        ASSERT_TRUE(d.Tap(journey.open));
        ASSERT_NE(d.AwaitOpen<BetDialog>("the bet dialog"), nullptr);
        // One step along the bet dialog's choices before the new game starts; the STAKE expected
        // below depends on this single tap.
        ASSERT_TRUE(d.Tap("Right"));
        d.headless.RunFor(0.4);
        ASSERT_TRUE(d.Tap("dialog_betvalue_new"));
        ASSERT_TRUE(d.AwaitNative([&] { return TableUp(d); }, "the table never opened"));
        d.Moved(-STAKE, "after the stake");
    }

    // Games until one is won; its stake comes back twice with a video, and the next game starts.
    void PlayUntilWon(JourneyDriver& d, JourneyTable& table) {
        // Each round begins with its stake already paid: by StartGame for the first, by the end of
        // the previous round for the others. With a stake of 50, a win at once moves the tally by
        // +100 and then -50; a loss before that win costs another 50.
        for (int game = 0; game < GAMES_TO_WIN; ++game) {
            ASSERT_TRUE(table.PlayToResult());
            // Lets the count-up finish before the result's buttons are used.
            table.Wait(RESULT_COUNT_UP);
            auto* result = d.Open<ResultDialog>();
            ASSERT_NE(result, nullptr);
            // Read now because the dialog is gone by the time the answer is needed again at the
            // end of the round.
            const bool won = result->HumanWon();
            if (won) {
                const auto before = d.chips;
                // The video must be ready before its button is pressed, or the press could not
                // pay.
                ASSERT_TRUE(d.AwaitVideo());
                ASSERT_TRUE(table.Press(
                    "WatchAdsButton", [&] { return d.Stored(Prefs::user_chip) != before; },
                    "the video never paid"));
                // Recorded as a fault and not asserted, so the journey goes on; the check for
                // empty faults at the end of the session still fails the test.
                if (d.Open<NoAdDialog>() != nullptr || d.Open<WatchAdFailDialog>() != nullptr) {
                    d.Fault("the result's video did not play");
                }
                d.Moved(2 * STAKE, "after collecting twice with a video");
            }
            // All Fives goes on through a lucky draw before the next game.
            const auto next = [&] { return d.Open<ResultDialog>() == nullptr && TableUp(d); };
            // Two ways on from a result: a lucky draw, or the next table directly. Waiting for the
            // table alone would hang on the draw, which needs an answer first.
            const auto closed = [&] { return d.Open<LuckyDrawDialog>() != nullptr || next(); };
            if (won) {
                // After a win nothing more is pressed: the video's reward closes the result. After
                // a loss the new-game button has to do it.
                table.Await(closed, "the result never closed");
            } else {
                table.Press("NewButton", closed, "the result never closed");
            }
            if (auto* draw = d.Open<LuckyDrawDialog>()) {
                table.AnswerLuckyDraw(*draw);
            }
            ASSERT_TRUE(table.Await(next, "no new game followed the result"));
            d.Moved(-STAKE, "after the next game's stake");
            // Leaves only once the next game is staked and running, because the pause step that
            // follows needs a live table.
            if (won) {
                return;
            }
        }
        FAIL() << "no game won in " << GAMES_TO_WIN;
    }

    void PauseShopToMenuAndSettings(JourneyDriver& d, JourneyTable& table) {
        ASSERT_TRUE(table.Tap("PauseButton"));
        ASSERT_NE(d.AwaitOpen<PauseDialogV2>("the pause dialog"), nullptr);
        ASSERT_TRUE(d.Tap("ShopButton"));
        ASSERT_NO_FATAL_FAILURE(BuyPacks(d, 1));
        ASSERT_NE(d.Open<PauseDialogV2>(), nullptr) << "the shop closes back to the pause dialog";
        ASSERT_TRUE(d.Tap("MenuButton"));
        // Waits for the button as well as the scene, as the scene can be active before its
        // controls are found.
        ASSERT_TRUE(d.AwaitNative([&] { return d.In(Configs::SCENE_MENU) && d.Button("SettingButton"); },
                                  "the pause dialog's menu button never reached the menu"));
        d.headless.RunFor(2.0);
        // Walking out of a running game must neither refund its stake nor charge anything more.
        d.ExpectChips("back at the menu");
        d.DismissMenuOffers();
        ASSERT_TRUE(d.Tap("SettingButton"));
        ASSERT_NE(d.AwaitOpen<SettingDialogV3>("the settings"), nullptr);
        ASSERT_TRUE(d.Tap("Close"));
        d.headless.RunFor(1.0);
        d.ExpectChips("after the settings");
    }

    void ContinueSavedGame(JourneyDriver& d, const Journey& journey) {
        d.DismissMenuOffers();
        const auto keys = Prefs::ForMode(journey.mode);
        // Both totals are read before the game is reopened, so that nothing the continued game
        // writes can change what it is compared with.
        const auto user = d.Stored(keys.userTotalScore);
        const auto bot = d.Stored(keys.botTotalScore);
        ASSERT_NE(d.Stored(keys.time), 0) << "the first session left its game on record";
        ASSERT_TRUE(d.Tap(journey.open));
        auto* bet = d.AwaitOpen<BetDialog>("the bet dialog");
        ASSERT_NE(bet, nullptr);
        ASSERT_TRUE(bet->continueButton->ActiveInHierarchy());
        ASSERT_TRUE(d.Tap("dialog_betvalue_continue"));
        ASSERT_TRUE(d.AwaitNative([&] { return TableUp(d); }, "the saved game never opened"));
        d.ExpectChips("in the continued game: no second stake");
        auto* game = d.Graph().FindObjectOfType<GameController>();
        EXPECT_EQ(game->mode(), journey.mode);
        // The stored total leaves out points of the hand in progress, so those are taken off
        // first: a total of 40 with 15 from this hand must match a stored 25.
        EXPECT_EQ(game->humanPlayer1()->totalscore() - game->humanPlayer1()->score(), user);
        EXPECT_EQ(game->blockingAI1()->totalscore() - game->blockingAI1()->score(), bot);
    }
};

TEST_P(PlayerJourneyTest, FirstSessionThenARelaunchThatContinuesTheGame) {
    const Journey& journey = GetParam();
    // Carries the final tally out of the block below. The block's end destroys the first driver
    // and its table, so the two programs don't run over the store at the same time.
    std::int32_t tally = 0;
    {
        JourneyDriver d(store, journey.seed, journey.language, TestSupport::JourneyOptionsWithStoreSheet());
        ASSERT_TRUE(d.Launch()) << testing::PrintToString(d.faults);
        ASSERT_NO_FATAL_FAILURE(WelcomeGift(d)) << testing::PrintToString(d.faults);
        d.DismissMenuOffers();
        ASSERT_TRUE(d.Tap("ShopButton"));
        ASSERT_NO_FATAL_FAILURE(BuyPacks(d, journey.packs)) << testing::PrintToString(d.faults);
        ASSERT_NO_FATAL_FAILURE(StartGame(d, journey)) << testing::PrintToString(d.faults);
        JourneyTable table(d);
        ASSERT_NO_FATAL_FAILURE(PlayUntilWon(d, table)) << testing::PrintToString(d.faults);
        EXPECT_GT(table.handsEnded, 0);
        EXPECT_GE(table.luckyDraws, table.handsEnded) << "a lucky draw after every hand";
        EXPECT_GT(table.drags, 0) << "tiles played by the finger";
        ASSERT_NO_FATAL_FAILURE(PauseShopToMenuAndSettings(d, table)) << testing::PrintToString(d.faults);
        tally = d.chips;
        EXPECT_TRUE(d.faults.empty()) << testing::PrintToString(d.faults);
    }
    JourneyDriver d(store, journey.seed + 1, journey.language, TestSupport::JourneyOptionsWithStoreSheet());
    // Checked before Launch, so this is the balance as the new driver reads it from the store,
    // untouched by anything the second start does.
    EXPECT_EQ(d.chips, tally) << "the balance the first session left";
    ASSERT_TRUE(d.Launch()) << testing::PrintToString(d.faults);
    // Gives a second welcome gift time to appear before its absence is checked.
    d.headless.RunFor(3.0);
    EXPECT_EQ(d.Open<WelcomGiftDialogV2>(), nullptr) << "the welcome gift comes once";
    ASSERT_NO_FATAL_FAILURE(ContinueSavedGame(d, journey)) << testing::PrintToString(d.faults);
    EXPECT_TRUE(d.faults.empty()) << testing::PrintToString(d.faults);
}

// Draw is open from the start, while the other modes pay for their unlock; AllFives buys two packs
// first where the others buy one.
INSTANTIATE_TEST_SUITE_P(
    EveryMode, PlayerJourneyTest,
    testing::Values(Journey{"Draw", GameMode::Draw, "en", "", "DrawGame", 0, 1, 11},
                    Journey{"Block", GameMode::Block, "en", "BlockGameLock", "BlockGame",
                            Dominoes::Stakes::UNLOCK_BLOCK_PRICE, 1, 12},
                    Journey{"AllFives", GameMode::AllFives, "en", "AllFivesGameLock", "AllFivesGame",
                            Dominoes::Stakes::UNLOCK_ALLFIVES_PRICE, 2, 17},
                    Journey{"DrawInVietnamese", GameMode::Draw, "vi", "", "DrawGame", 0, 1, 14},
                    Journey{"BlockInVietnamese", GameMode::Block, "vi", "BlockGameLock", "BlockGame",
                            Dominoes::Stakes::UNLOCK_BLOCK_PRICE, 1, 15}),
    [](const testing::TestParamInfo<Journey>& info) { return std::string(info.param.name); });

} // namespace
