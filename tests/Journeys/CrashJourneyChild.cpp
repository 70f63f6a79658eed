// The session a crash test kills: this test program started again with DOMINOES_CRASH_CHILD naming a
// data folder runs no test but a player's session on the real file store there, and tells its parent on
// a pipe each store write before it starts and once it has committed, each chip move it is about to make
// and each one the store shows, so that what the parent counts as done is what the store has committed.
#include "Data/Configs.h"
#include "Data/Prefs.h"
#include "Data/Stakes.h"
#include "Engine2D/DataFolder.h"
#include "Engine2D/SqliteKeyValueStore.h"
#include "UI/BetDialog.h"
#include "UI/Dialog/NoAdDialog.h"
#include "UI/Dialog/PauseDialogV2.h"
#include "UI/Dialog/ShopDialogV2.h"
#include "UI/Dialog/ThankYouDialog.h"
#include "UI/Dialog/UnLockModeDialog.h"
#include "UI/Dialog/WatchAdFailDialog.h"
#include "UI/Dialog/WelcomGiftDialogV2.h"
#include "UI/Items/ShopItemV2.h"
#include "support/CrashJournal.h"
#include "support/JourneyDriver.h"
#include "support/JourneyStakes.h"
#include "support/JourneyTable.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>

namespace {

using TestSupport::Journey::PACK;
using TestSupport::Journey::PACK_CHIPS;
using TestSupport::Journey::STAKE;

using namespace TestSupport::CrashJournal;
using TestSupport::JourneyDriver;
using TestSupport::JourneyTable;

// The real file store, saying each write on the pipe before it begins (and "kill" when it is the write
// the parent kills at) and again once it has committed.
class JournaledStore final : public Engine2D::SqliteKeyValueStore {
public:
    // Killed as write `killAt` begins, or with `exact` once it has committed.
    JournaledStore(const std::filesystem::path& path, int out, std::int64_t killAt, bool exact)
        : SqliteKeyValueStore(path), _out(out), _killAt(killAt), _exact(exact) {}

    void Delete(std::string_view key) override {
        Journal({{std::string(key), std::string(DELETED)}}, [&] { SqliteKeyValueStore::Delete(key); });
    }
    void DeleteAll() override {
        Journal({{std::string(EVERY_KEY), std::string(DELETED)}}, [&] { SqliteKeyValueStore::DeleteAll(); });
    }

protected:
    void Write(std::string_view key, const Value& value) override {
        Journal({{std::string(key), Encode(value)}}, [&] { SqliteKeyValueStore::Write(key, value); });
    }
    void WriteTogether(const std::vector<Entry>& entries) override {
        Entries said;
        for (const auto& [key, value] : entries) {
            said.emplace_back(key, Encode(value));
        }
        Journal(said, [&] { SqliteKeyValueStore::WriteTogether(entries); });
    }

private:
    template <class Commit>
    void Journal(const Entries& entries, Commit commit) {
        const auto n = ++_writes;
        Say(_out, "b " + std::to_string(n) + Words(entries));
        if (n == _killAt && !_exact) {
            Say(_out, "kill");
        }
        commit();
        Say(_out, "w " + std::to_string(n));
        if (n == _killAt && _exact) {
            Say(_out, "kill");
            for (;;) {
                ::pause();
            }
        }
    }

    int _out;
    std::int64_t _killAt;
    bool _exact;
    std::int64_t _writes = 0;
};

// Below this the player buys a pack before playing.
constexpr std::int32_t PACK_BELOW = 600;
constexpr GameConfigs::GameMode UNLOCKED = GameConfigs::GameMode::Block;
constexpr int BET_PAGES = 4;
// Dialogs a hand's end may stack before the table is back.
constexpr int DIALOG_LIMIT = 20;

class CrashJourney {
public:
    CrashJourney(JourneyDriver& driver, int out) : _d(driver), _out(out), _table(driver) {
        // The table's dialogs move chips on their own (a lucky draw card, the thank-you gift); the journey's
        // own steps say which announced move they are.
        _d.onMoved = [this](std::int32_t delta) {
            Say(_out, "moved " + std::to_string(delta) + (_own ? " own" : " table"));
        };
    }

    // A launch, the welcome gift when it is due, a pack when chips run short, the Block mode unlocked,
    // then `games` games of Draw for 50 chips (a saved game continued first) and back to the menu.
    bool Run(int games) {
        const bool gift = _d.Stored(Prefs::welcom_gift) == 0;
        if (gift) {
            Act("welcome", Configs::FIRST_CHIP, Prefs::welcom_gift, 1);
        }
        if (!_d.Launch() || !_d.AwaitNative([&] { return _d.Services().Store()->OpenPurchases().empty(); },
                                            "a purchase delivered again at the start was never settled")) {
            return false;
        }
        if (gift && _d.AwaitOpen<WelcomGiftDialogV2>("the welcome gift") == nullptr) {
            return false;
        }
        // The gift is granted as it opens.
        _d.headless.Step();
        // A purchase the last run left open may have been granted on the way; the parent counts it.
        Say(_out, "menu " + std::to_string(_d.Stored(Prefs::user_chip)));
        _d.chips = _d.Stored(Prefs::user_chip) - (gift ? Configs::FIRST_CHIP : 0);
        if (gift && !WelcomeGift()) {
            return false;
        }
        _d.DismissMenuOffers();
        if (_d.chips < PACK_BELOW && !BuyPack()) {
            return false;
        }
        const auto price = Dominoes::Stakes::UnlockPrice(UNLOCKED);
        if (_d.Stored(Prefs::unlock_block_mode) == 0 && _d.chips >= price + STAKE && !Unlock(price)) {
            return false;
        }
        if (!StartGame()) {
            return false;
        }
        for (int game = 0; game < games; ++game) {
            if (!PlayGame()) {
                return false;
            }
        }
        return BackToMenu();
    }

private:
    void Own(std::int32_t delta, const std::string& when) {
        _own = true;
        _d.Moved(delta, when);
        _own = false;
    }

    void Act(const std::string& what, std::int32_t delta, std::string_view key = {}, std::int32_t value = 0) {
        std::string line = "act " + what + " " + std::to_string(delta);
        if (!key.empty()) {
            line += Words({{std::string(key), Encode(Engine2D::KeyValueStore::Value{value})}});
        }
        Say(_out, line);
    }

    bool WelcomeGift() {
        Own(Configs::FIRST_CHIP, "as the welcome gift opens");
        if (!_d.Tap("dialog_welcom_ok")) {
            return false;
        }
        _d.headless.RunFor(WelcomGiftDialogV2::HIDE_AFTER_OK + 0.5);
        return true;
    }

    bool BuyPack() {
        if (!_d.Tap("ShopButton")) {
            return false;
        }
        auto* shop = _d.AwaitOpen<ShopDialogV2>("the shop");
        if (shop == nullptr) {
            return false;
        }
        const auto before = _d.Stored(Prefs::user_chip);
        Act("pack", PACK_CHIPS);
        _d.TapAt(Engine2D::RectTransform::Of(*shop->coinPacks[PACK]->buyButton->GetGameObject())
                     .ScreenRect()
                     .Center());
        if (!_d.AwaitNative([&] { return _d.Stored(Prefs::user_chip) != before; },
                            "the store never granted the pack")) {
            return false;
        }
        Own(PACK_CHIPS, "after a pack bought");
        const bool closed = _d.Tap("Close");
        _d.headless.RunFor(1.0);
        return closed;
    }

    bool Unlock(std::int32_t price) {
        if (!_d.Tap("BlockGameLock") || _d.AwaitOpen<UnLockModeDialog>("the unlock offer") == nullptr) {
            return false;
        }
        Act("unlock", -price, Prefs::unlock_block_mode, 1);
        if (!_d.Tap("dialog_unlock_yes")) {
            return false;
        }
        Own(-price, "after the unlock");
        _d.headless.RunFor(1.0);
        return true;
    }

    bool TableUp() {
        auto* game = _table.Game();
        return _d.In(Configs::SCENE_GAME_OFFLINE) && game != nullptr &&
               (game->humanPlayer1()->IsMyTurn() || game->blockingAI1()->IsMyTurn());
    }

    // Waits at the table for `done`, taking a thank-you gift the table's ad timer opens meanwhile (it
    // holds the table until it is taken).
    bool AwaitAtTable(const std::function<bool()>& done, const std::string& what) {
        for (;;) {
            if (!_d.AwaitNative([&] { return done() || _d.Open<ThankYouDialog>() != nullptr; }, what)) {
                return false;
            }
            if (done()) {
                return true;
            }
            _table.AnswerDialog();
        }
    }
    bool TapAtTable(std::string_view name) {
        while (_d.Open<ThankYouDialog>() != nullptr) {
            _table.AnswerDialog();
        }
        return _d.Tap(name);
    }

    // A saved game of Draw continued, or a new one for 50 chips.
    bool StartGame() {
        if (!_d.Tap("DrawGame")) {
            return false;
        }
        auto* bet = _d.AwaitOpen<BetDialog>("the bet dialog");
        if (bet == nullptr) {
            return false;
        }
        Say(_out, "act table *");
        if (bet->continueButton->ActiveInHierarchy()) {
            return _d.Tap("dialog_betvalue_continue") &&
                   AwaitAtTable([&] { return TableUp() || _table.DialogUp(); },
                                "the saved game never opened");
        }
        for (int page = 0; page < BET_PAGES && bet->ChosenBet() != STAKE; ++page) {
            _d.Tap(bet->ChosenBet() < STAKE ? "Right" : "Left");
            _d.headless.RunFor(0.4);
        }
        Act("stake", -STAKE);
        if (!_d.Tap("dialog_betvalue_new") ||
            !AwaitAtTable([&] { return TableUp(); }, "the table never opened")) {
            return false;
        }
        Own(-STAKE, "after the stake");
        return true;
    }

    // One game to its result, its stake collected twice with a video when won, and the next one begun.
    bool PlayGame() { return _table.PlayToResult() && NextGame(); }

    bool NextGame() {
        _d.headless.RunFor(8.0);
        auto* result = _d.Open<ResultDialog>();
        if (result == nullptr) {
            return _d.Fault("the result went away");
        }
        const bool won = result->HumanWon();
        // The video's chips and the next game's stake may be stored within one frame. A video that cannot
        // play (another ad still on screen) pays the stake once, with a notice.
        if (won) {
            Say(_out, "act collect " + std::to_string(2 * STAKE) + "|" + std::to_string(STAKE));
        }
        Act("stake", -STAKE);
        if (won && (!_d.AwaitVideo() || !TapAtTable("WatchAdsButton"))) {
            return false;
        }
        if (!won && !TapAtTable("NewButton")) {
            return false;
        }
        bool unpaid = false;
        const auto next = [&] {
            unpaid = unpaid || _d.Open<NoAdDialog>() != nullptr || _d.Open<WatchAdFailDialog>() != nullptr;
            return _d.Open<ResultDialog>() == nullptr && TableUp();
        };
        if (!AwaitAtTable(next, "no new game followed the result")) {
            return false;
        }
        if (won) {
            const auto collected = unpaid ? STAKE : 2 * STAKE;
            _d.chips += collected;
            _own = true;
            _d.onMoved(collected);
            _own = false;
        }
        Own(-STAKE, won ? "after collecting twice with a video and the next stake" : "after the next stake");
        return true;
    }

    // The dialogs of a hand's end answered (a result leads on to the next game), then pause and the menu.
    bool BackToMenu() {
        for (int step = 0; step < DIALOG_LIMIT; ++step) {
            if (_d.Open<ResultDialog>() != nullptr) {
                if (!NextGame()) {
                    return false;
                }
            } else if (!_table.AnswerDialog()) {
                break;
            }
        }
        // The table's own interstitial may be on screen over the pause button.
        const auto free = [&] { return TableUp() && !_table.DialogUp() && _d.Button("AdClose") == nullptr; };
        if (!AwaitAtTable(free, "the table never came back") || !TapAtTable("PauseButton") ||
            _d.AwaitOpen<PauseDialogV2>("the pause dialog") == nullptr || !_d.Tap("MenuButton")) {
            return _d.Fault("the pause dialog's way to the menu was blocked under " + _d.ShownButtons());
        }
        return _d.AwaitNative([&] { return _d.In(Configs::SCENE_MENU) && _d.Button("SettingButton"); },
                              "the pause dialog's menu button never reached the menu");
    }

    JourneyDriver& _d;
    int _out;
    JourneyTable _table;
    bool _own = false;
};

std::int64_t Setting(const char* name, std::int64_t otherwise) {
    const char* value = std::getenv(name);
    return value != nullptr ? std::stoll(value) : otherwise;
}

int RunSession(const std::filesystem::path& folder) {
    const int out = static_cast<int>(Setting("DOMINOES_CRASH_PIPE", -1));
    bool ok = false;
    {
        auto store = std::make_shared<JournaledStore>(folder / Engine2D::DataFolder::STORE_FILE, out,
                                                      Setting("DOMINOES_CRASH_KILL_AT", 0),
                                                      Setting("DOMINOES_CRASH_KILL_EXACT", 0) != 0);
        JourneyDriver driver(store, static_cast<std::uint64_t>(Setting("DOMINOES_CRASH_SEED", 1)), "en",
                             TestSupport::JourneyOptions(), Engine2D::DataFolder(folder));
        CrashJourney journey(driver, out);
        ok = journey.Run(static_cast<int>(Setting("DOMINOES_CRASH_GAMES", 1)));
        for (const auto& fault : driver.faults) {
            Say(out, "fault " + Escape(fault));
        }
        ok = ok && driver.faults.empty();
    }
    Say(out, ok ? "end" : "fault the session stopped");
    return ok ? 0 : 1;
}

int RunChild(const std::filesystem::path& folder) {
    try {
        return RunSession(folder);
    } catch (const std::exception& error) {
        Say(static_cast<int>(Setting("DOMINOES_CRASH_PIPE", -1)), "fault " + Escape(error.what()));
        return 2;
    }
}

// Runs before any test of this program: in a child it plays the session and leaves.
class CrashChild : public testing::Environment {
public:
    void SetUp() override {
        if (const char* folder = std::getenv("DOMINOES_CRASH_CHILD")) {
            std::_Exit(RunChild(folder));
        }
    }
};

[[maybe_unused]] testing::Environment* const crashChild = testing::AddGlobalTestEnvironment(new CrashChild);

} // namespace
