// Mouse and touch reach the engine as one pointer, in picture pixels.
#include "Engine2D/Sdl/PointerEventTranslator.h"

#include <gtest/gtest.h>
#include <optional>
#include <vector>

namespace {

using Engine2D::Letterbox;
using Engine2D::PointerEvent;
using Engine2D::PointerEventTranslator;
using Engine2D::PointerPhase;
using Engine2D::Vector2;

// Feeds handmade SDL events through the translator and checks which of them come out as pointer
// events, and where. The translator remembers the press under way between events, so their order
// matters: a press opens a drag, moves count only within it, and the release ends it. Positions
// pass through the letterbox, which takes off the side bars and holds points to the picture.
SDL_Event Mouse(Uint32 type, int x, int y, Uint32 which = 0) {
    SDL_Event event{};
    event.type = type;
    if (type == SDL_MOUSEMOTION) {
        event.motion.which = which;
        event.motion.x = x;
        event.motion.y = y;
    } else {
        event.button.which = which;
        event.button.button = SDL_BUTTON_LEFT;
        event.button.x = x;
        event.button.y = y;
    }
    return event;
}

// SDL gives finger positions as fractions of the window from 0 to 1, unlike the mouse's window
// points.
SDL_Event Finger(Uint32 type, SDL_FingerID finger, float x, float y) {
    SDL_Event event{};
    event.type = type;
    event.tfinger.fingerId = finger;
    event.tfinger.x = x;
    event.tfinger.y = y;
    return event;
}

class PointerEventTranslatorTest : public testing::Test {
protected:
    // Points and pixels are equal here, so only the bar's offset changes a position. The
    // translator already exists at this moment, and the expected positions count on it seeing this
    // size.
    PointerEventTranslatorTest() { letterbox.Resize(800, 960, 800, 960); }

    // Events that translate to nothing are dropped, so the result may be shorter than the input;
    // the order is kept.
    std::vector<PointerEvent> Feed(const std::vector<SDL_Event>& events) {
        std::vector<PointerEvent> out;
        for (const SDL_Event& event : events) {
            if (const auto pointer = translator.Translate(event)) {
                out.push_back(*pointer);
            }
        }
        return out;
    }

    // 800×960 window: the 540×960 picture starts 130 points in.
    Letterbox letterbox{9.0F / 16.0F};
    // Declared after the letterbox, because members are built in that order and this one is built
    // from it.
    PointerEventTranslator translator{letterbox};
};

TEST_F(PointerEventTranslatorTest, MouseDragArrivesInPicturePixelsAndEndsOffThePicture) {
    // With the 130-point bar taken off, x 230 becomes 100 and 330 becomes 200. The release at 5
    // would be −125 and is held to 0; it must still arrive, or the drag would never end.
    const auto events = Feed({Mouse(SDL_MOUSEMOTION, 300, 100), Mouse(SDL_MOUSEBUTTONDOWN, 230, 500),
                              Mouse(SDL_MOUSEMOTION, 330, 520), Mouse(SDL_MOUSEBUTTONUP, 5, 520)});
    ASSERT_EQ(events.size(), 3U) << "a move without a press is no touch";
    EXPECT_EQ(events[0].phase, PointerPhase::Press);
    EXPECT_EQ(events[0].screenPosition, (Vector2{100.0F, 500.0F}));
    EXPECT_EQ(events[1].phase, PointerPhase::Move);
    EXPECT_EQ(events[1].screenPosition, (Vector2{200.0F, 520.0F}));
    EXPECT_EQ(events[2].phase, PointerPhase::Release);
    EXPECT_EQ(events[2].screenPosition, (Vector2{0.0F, 520.0F}));
    EXPECT_FALSE(translator.IsPressed());
}

TEST_F(PointerEventTranslatorTest, PressOverABarIsIgnored) {
    // At x 20 both events lie over the left bar. The release is dropped too, since no press was
    // taken.
    EXPECT_TRUE(Feed({Mouse(SDL_MOUSEBUTTONDOWN, 20, 500), Mouse(SDL_MOUSEBUTTONUP, 20, 500)}).empty());
}

TEST_F(PointerEventTranslatorTest, OneFingerOnlyAndItsMouseEchoIgnored) {
    // Finger 7 holds the pointer from its press to its release. Until then the echo marked
    // SDL_TOUCH_MOUSEID, the second finger 8 and even a real mouse press are ignored.
    const auto events =
        Feed({Finger(SDL_FINGERDOWN, 7, 0.5F, 0.5F), Mouse(SDL_MOUSEBUTTONDOWN, 400, 480, SDL_TOUCH_MOUSEID),
              Finger(SDL_FINGERDOWN, 8, 0.6F, 0.6F), Finger(SDL_FINGERMOTION, 8, 0.6F, 0.7F),
              Mouse(SDL_MOUSEBUTTONDOWN, 400, 480), Finger(SDL_FINGERMOTION, 7, 0.5F, 0.25F),
              Finger(SDL_FINGERUP, 8, 0.6F, 0.7F), Finger(SDL_FINGERUP, 7, 0.5F, 0.25F)});
    ASSERT_EQ(events.size(), 3U);
    EXPECT_EQ(events[0].phase, PointerPhase::Press);
    // 0.5 × 800 = 400, less the bar's 130, gives 270; 0.5 × 960 gives 480.
    EXPECT_EQ(events[0].screenPosition, (Vector2{270.0F, 480.0F}));
    EXPECT_EQ(events[1].phase, PointerPhase::Move);
    EXPECT_EQ(events[1].screenPosition, (Vector2{270.0F, 240.0F}));
    EXPECT_EQ(events[2].phase, PointerPhase::Release);
    EXPECT_FALSE(translator.IsPressed());
}

} // namespace
