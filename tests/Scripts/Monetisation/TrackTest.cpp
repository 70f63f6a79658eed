// The analytics names: every member reads as written, first, inner and last alike, and a value outside its
// enumeration reads "not_set".
#include "Monetisation/Track.h"

#include <gtest/gtest.h>

namespace {

TEST(TrackTest, MembersReadAsWritten) {
    EXPECT_EQ(Track::ToString(Track::EventName::track_iap), "track_iap");
    EXPECT_EQ(Track::ToString(Track::EventName::track_app_info), "track_app_info");
    // The spelling is compared as it stands: correcting it in the enumeration would change the
    // name that gets reported.
    EXPECT_EQ(Track::ToString(Track::Category::dialog_welcom), "dialog_welcom");
    EXPECT_EQ(Track::ToString(Track::Category::dialog_thank_you), "dialog_thank_you");
    EXPECT_EQ(Track::ToString(Track::SoftCurrencyName::chip), "chip");
    EXPECT_EQ(Track::ToString(Track::ReasonSoftCurrency::FTUE), "FTUE");
    EXPECT_EQ(Track::ToString(Track::ReasonSoftCurrency::get_x2_hard_currency_countdown_ends_by_ads),
              "get_x2_hard_currency_countdown_ends_by_ads");
    EXPECT_EQ(Track::ToString(Track::Conversion::conversion_showed_dialog_not_enough_coin),
              "conversion_showed_dialog_not_enough_coin");
    // Here not_set is a real member, and its text equals the fallback for unknown values, so the
    // text alone could not show that it exists at its place. The number pins that.
    EXPECT_EQ(static_cast<int>(Track::AdResult::not_set), 9);
    EXPECT_EQ(Track::ToString(Track::AdResult::not_set), "not_set");
}

TEST(TrackTest, ValueOutsideItsEnumerationReadsNotSet) {
    // The values lie on both sides of the valid range: 2 and 100 above it, -1 below. A new Result
    // member with value 2 would break the first check.
    EXPECT_EQ(Track::ToString(static_cast<Track::Result>(2)), "not_set");
    EXPECT_EQ(Track::ToString(static_cast<Track::Category>(-1)), "not_set");
    EXPECT_EQ(Track::ToString(static_cast<Track::Action>(100)), "not_set");
}

} // namespace
