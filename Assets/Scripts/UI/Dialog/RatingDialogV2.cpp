// The rating dialog's three pages and where each answer leads.
#include "UI/Dialog/RatingDialogV2.h"

#include "Data/Prefs.h"
#include "Engine2D/GameObject.h"
#include "Engine2D/KeyValueStore.h"
#include "Engine2D/Log.h"
#include "Engine2D/Ui/Image.h"
#include "Engine2D/Ui/InputField.h"
#include "UI/ButtonLog.h"
#include "UI/MultilingualText.h"
#include "UI/SafeLink.h"

#include <string>

namespace {

// Leads the player from the star question to one of two ends: the store page for a high rating, a
// feedback form for a lower one, and the thanks page after either. The pages are objects in one
// dialog that are switched on and off, so each step must hide its own page before the next shows.
// The chosen star is a zero-based index, with -1 for none, and is stored when the rate button is
// pressed.
constexpr const char* STORE_PAGE = "store_page";
constexpr const char* FEEDBACK_ADDRESS = "feedback_address";

} // namespace

RatingDialogV2* RatingDialogV2::Create() {
    return Load<RatingDialogV2>("RatingDialogV2");
}

void RatingDialogV2::Start() {
    // The default of -1 keeps "never rated" apart from 0, which is the first star.
    const std::int32_t stored = Engine2D::KeyValueStore::Current().GetInt(Prefs::rating_star, -1);
    // A stored value outside the five stars reads as no star, so the stars are painted as a player expects.
    rateStar = stored >= -1 && stored < static_cast<std::int32_t>(STAR_COUNT) ? stored : -1;
    PaintStars();
    SetLabels();
    // Every page and button is set explicitly, so the dialog opens on the stars whatever the
    // template has active.
    SetShown(rateContent, true);
    SetShown(rateButton, true);
    SetShown(feedbackContent, false);
    SetShown(doneContent, false);
    SetShown(sendButton, false);
    SetShown(doneButton, false);
}

void RatingDialogV2::SetLabels() {
    MultilingualText::SetKeyOf(titlelayer, "rating_title");
    MultilingualText::SetKeyOf(rateQuestionText, "rating_question");
    MultilingualText::SetKeyOf(rateDescriptionText, "rating_description");
    MultilingualText::SetKeyOf(thankDescriptionText, "thank_description");
    MultilingualText::SetKeyOf(rateButtonText, "rate");
    MultilingualText::SetKeyOf(sendButtonText, "send");
    MultilingualText::SetKeyOf(doneButtonText, "done");
}

void RatingDialogV2::PaintStars() {
    for (std::size_t i = 0; i < STAR_COUNT; ++i) {
        if (rateStarButton[i] != nullptr) {
            // Lights every star up to the chosen one: index 2 lights stars 0, 1 and 2, and -1
            // lights none.
            rateStarButton[i]->SetSprite(static_cast<std::int32_t>(i) <= rateStar ? STAR_LIT : STAR_UNLIT);
        }
    }
}

void RatingDialogV2::OnClickRateStar(std::int32_t index) {
    BUTTON_CLICK();
    // An index outside the stars leaves the earlier choice as it was. Valid ones only change the
    // picture and the field; nothing is stored yet.
    if (index < 0 || index >= static_cast<std::int32_t>(STAR_COUNT)) {
        return;
    }
    rateStar = index;
    PaintStars();
}

void RatingDialogV2::OnRateButtonPressed() {
    BUTTON_CLICK();
    SetShown(rateContent, false);
    SetShown(rateButton, false);
    // Pressing without choosing leaves -1, which takes the feedback branch unless STORE_STAR is
    // that low.
    if (rateStar >= STORE_STAR) {
        Dominoes::UI::SafeLink::OpenWebSetting(STORE_PAGE);
        ShowThanks();
    } else {
        MultilingualText::SetKeyOf(titlelayer, "feedback_title");
        SetShown(feedbackContent, true);
        SetShown(sendButton, true);
    }
    auto& store = Engine2D::KeyValueStore::Current();
    store.SetInt(Prefs::rating_star, rateStar);
    store.SetInt(Prefs::rating_active, 1);
}

void RatingDialogV2::OnSendButtonPressed() {
    BUTTON_CLICK();
    // Read before the page is hidden; without an input field the mail opens with an empty body.
    const std::string body = inputText != nullptr ? inputText->text() : std::string();
    Dominoes::UI::SafeLink::OpenMailSetting(FEEDBACK_ADDRESS, MAIL_SUBJECT, body);
    SetShown(feedbackContent, false);
    SetShown(sendButton, false);
    ShowThanks();
}

void RatingDialogV2::OnDoneButtonPressed() {
    BUTTON_CLICK();
    Hide();
}

// Only shows the last page and hides nothing, so callers must have hidden theirs first.
void RatingDialogV2::ShowThanks() {
    MultilingualText::SetKeyOf(titlelayer, "thank_title");
    SetShown(doneContent, true);
    SetShown(doneButton, true);
}

void RatingDialogV2::SetShown(Engine2D::GameObject* object, bool shown) {
    if (object != nullptr) {
        object->SetActive(shown);
    }
}
