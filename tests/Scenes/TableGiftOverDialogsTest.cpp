// The thank-you gift on the real table when a match dialog comes while it is up: the gift stays on top and
// takes the touch meant for its claim, and the other dialog is there once the gift has closed. The gift's
// claim cannot be touched in the frame it opens either.
#include "Engine2D/Ui/Button.h"
#include "Engine2D/Ui/RectTransform.h"
#include "UI/Dialog/EndRoundDialog.h"
#include "UI/Dialog/LuckyDrawDialog.h"
#include "UI/Dialog/MatchDialogParts.h"
#include "UI/Dialog/ReRoundDialog.h"
#include "UI/Dialog/ResultDialog.h"
#include "UI/Dialog/ThankYouDialog.h"
#include "UI/MatchDialogRoutes.h"
#include "UI/TimeBar.h"
#include "support/HandEndTable.h"

#include <gtest/gtest.h>

namespace {

using Dominoes::UI::MatchDialogParts::ShowOnTable;
using TestSupport::HandEndTable;

constexpr std::int32_t CHIPS = 1000;

class GiftTable {
public:
    GiftTable() : table(HandEndTable::AllFivesLost, 50, CHIPS) {
        ready = table.PlayFirstHand(HandEndTable::AllFivesLost);
    }
    // The gift as the table's ad timer opens it after its interstitial.
    void OpenGift() {
        auto* bar = table.Graph().FindObjectOfType<Dominoes::UI::TimeBar>();
        bar->openThankYou(*table.game, [] {});
    }
    Engine2D::Vector2 ClaimOnScreen() {
        auto* gift = table.Open<ThankYouDialog>();
        return Engine2D::RectTransform::Of(*gift->claimButton->GetGameObject()).ScreenRect().Center();
    }
    void TapAt(Engine2D::Vector2 at) {
        table.headless.Tap(at);
        table.headless.Step();
        table.headless.Step();
    }

    HandEndTable table;
    bool ready = false;
};

struct DialogCase {
    const char* name;
    void (*open)(GameController& game);
    bool (*isOpen)(HandEndTable& table);
};

template <class D>
bool IsOpen(HandEndTable& table) {
    return table.Open<D>() != nullptr;
}

class TableGiftOverDialogsTest : public testing::TestWithParam<DialogCase> {};

TEST_P(TableGiftOverDialogsTest, ADialogThatComesWhileTheGiftIsUpWaitsBeneathIt) {
    GiftTable fixture;
    ASSERT_TRUE(fixture.ready);
    fixture.OpenGift();
    fixture.table.headless.Step();
    GetParam().open(*fixture.table.game);
    fixture.table.headless.RunFor(ThankYouDialog::BUTTONS_AFTER + 0.1);
    ASSERT_TRUE(GetParam().isOpen(fixture.table));

    const auto chips = HandEndTable::Stored(Prefs::user_chip);
    fixture.TapAt(fixture.ClaimOnScreen());
    EXPECT_EQ(HandEndTable::Stored(Prefs::user_chip), chips + ThankYouDialog::CLAIM_CHIPS)
        << "the touch on the gift's claim reached the gift";
    fixture.table.headless.RunFor(ThankYouDialog::HIDE_AFTER_CLAIM + 0.1);
    EXPECT_EQ(fixture.table.Open<ThankYouDialog>(), nullptr);
    EXPECT_TRUE(GetParam().isOpen(fixture.table)) << "and the other dialog is there after it";
}

INSTANTIATE_TEST_SUITE_P(
    Dialogs, TableGiftOverDialogsTest,
    testing::Values(
        DialogCase{"EndOfHand",
                   [](GameController& game) { ShowOnTable(EndRoundDialog::Create(game), &game); },
                   IsOpen<EndRoundDialog>},
        DialogCase{"ReRoundOffer",
                   [](GameController& game) {
                       auto* endRound = EndRoundDialog::Create(game);
                       ShowOnTable(endRound, &game);
                       ShowOnTable(ReRoundDialog::Create(game, endRound), &game);
                   },
                   IsOpen<ReRoundDialog>},
        DialogCase{"LuckyDraw",
                   [](GameController& game) { Dominoes::UI::MatchDialogRoutes::OpenEndRoundLuckyDraw(game); },
                   IsOpen<LuckyDrawDialog>},
        DialogCase{"Result", [](GameController& game) { ShowOnTable(ResultDialog::Create(game), &game); },
                   IsOpen<ResultDialog>}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TableGiftTest, ItsClaimCannotBeTouchedInTheFrameItOpens) {
    GiftTable fixture;
    ASSERT_TRUE(fixture.ready);
    fixture.OpenGift();
    const auto chips = HandEndTable::Stored(Prefs::user_chip);
    // Where the claim will show; the touch comes before the dialog's first frame.
    auto* gift = fixture.table.Open<ThankYouDialog>();
    ASSERT_NE(gift, nullptr);
    const auto claim = Engine2D::RectTransform::Of(*gift->claimButton->GetGameObject()).ScreenRect().Center();
    fixture.TapAt(claim);
    EXPECT_EQ(HandEndTable::Stored(Prefs::user_chip), chips) << "no gift before its first second";
}

} // namespace
