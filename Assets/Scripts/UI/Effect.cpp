// Chip showers and pulses. They run on real time: the thank-you gift showers chips over a paused table.
#include "UI/Effect.h"

#include "Data/Prefs.h"
#include "Engine2D/Random.h"
#include "Engine2D/SceneGraph.h"
#include "Engine2D/Tweens.h"
#include "Engine2D/Ui/Canvas.h"
#include "Engine2D/Ui/Fade.h"
#include "Engine2D/Ui/Image.h"
#include "Engine2D/Ui/RectTransform.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

using Engine2D::Vector2;
using Engine2D::Vector3;

// The chips' path bends once, toward a point a little off the straight line.
constexpr int SPREAD_MIN_DEGREES = -20;
constexpr int SPREAD_MAX_DEGREES = 20; // exclusive
// The legs add up to Effect::CHIP_FLIGHT: 0.2 out + 0.05 pause + 0.35 in = 0.6. The fade out is
// placed back from that end, at 0.55, so a change to one leg needs CHIP_FLIGHT changed with it.
constexpr float OUT_TIME = 0.2F;
constexpr float PATH_PAUSE = 0.05F;
constexpr float PATH_IN_TIME = 0.35F;
constexpr float FADE_OUT_TIME = 0.05F;

Vector2 Turned(Vector2 v, float degrees) {
    const float radians = degrees * std::numbers::pi_v<float> / 180.0F;
    return {v.x * std::cos(radians) - v.y * std::sin(radians),
            v.x * std::sin(radians) + v.y * std::cos(radians)};
}

// The bend lies in the direction of `to` turned by -20 to 19 whole degrees, at most one unit from
// `from`. For a distance of 500 the turned vector is scaled by 1/500, for a distance of 0.5 by 1.
Vector2 SpreadPoint(Vector2 from, Vector2 to) {
    const Vector2 d = to - from;
    const float length = d.Magnitude();
    const float angle =
        static_cast<float>(Engine2D::Random::Shared().Range(SPREAD_MIN_DEGREES, SPREAD_MAX_DEGREES));
    // With both ends on the same point the scale below would be a division by zero, and the chip's
    // position would turn into NaN.
    if (length == 0.0F) {
        return from;
    }
    const Vector2 turned = Turned(d, angle);
    return from + turned * (std::min(1.0F, length) / turned.Magnitude());
}

// A chip under `canvas`; its moves work on its anchored position, so `origin` tells where the canvas
// point of anchored position zero lies.
Engine2D::GameObject* NewChip(Engine2D::Canvas& canvas, Vector2 size, Vector2& origin) {
    Engine2D::GameObject* chip =
        canvas.GetGameObject()->Graph().CreateObject(std::string(Effect::CHIP_NAME), canvas.GetTransform());
    auto& rect = Engine2D::RectTransform::Of(*chip);
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition({0.0F, 0.0F});
    // Measured while the anchored position is still zero. With the origin at (400, 300), a canvas
    // point (500, 350) becomes the anchored position (100, 50).
    origin = rect.LocalToCanvas({0.0F, 0.0F});
    chip->GetTransform().SetLocalScale(Vector3());
    auto* image = chip->AddComponent<Engine2D::Image>(std::string(Effect::CHIP_PICTURE));
    image->SetPreserveAspect(true);
    // The chips pass over buttons on their way and must not take the touches meant for them.
    image->SetRaycastTarget(false);
    // Clear until Fly fades it in, so a chip still waiting out its delay is not seen at its start
    // point.
    image->SetColor(Engine2D::Color::White().WithAlpha(0.0F));
    return chip;
}

void Fly(Engine2D::GameObject& chip, Vector2 from, Vector2 to, float delay) {
    using Engine2D::Tweens;
    Engine2D::Transform& transform = chip.GetTransform();
    auto& image = *chip.GetComponent<Engine2D::Image>();
    transform.SetLocalPosition({from.x, from.y, 0.0F});
    const Vector2 spread = SpreadPoint(from, to);
    auto out = Tweens::MoveLocal(transform, {spread.x, spread.y, 0.0F}, OUT_TIME);
    out->SetEase(Engine2D::Ease::InQuad);
    auto in = Tweens::MoveLocal(transform, {to.x, to.y, 0.0F}, PATH_IN_TIME);
    in->SetEase(Engine2D::Ease::Linear);
    auto fadeIn = Engine2D::Fade::To(image, 1.0F, OUT_TIME);
    fadeIn->SetEase(Engine2D::Ease::Linear);
    auto fadeOut = Engine2D::Fade::To(image, 0.0F, FADE_OUT_TIME);
    fadeOut->SetEase(Engine2D::Ease::Linear);

    auto tracks = Tweens::Manager().CreateSequence();
    tracks->Insert(0.0F, out).Insert(OUT_TIME + PATH_PAUSE, in);
    tracks->Insert(0.0F, fadeIn).Insert(Effect::CHIP_FLIGHT - FADE_OUT_TIME, fadeOut);
    tracks->Insert(0.0F, Tweens::Scale(transform, 1.0F, OUT_TIME));
    // The delay holds back the whole sequence, so the insert times above count from its end. The
    // link ties the tweens to the chip's life, because they work on its transform and image, which
    // go when the canvas is torn down.
    tracks->SetDelay(delay).SetUnscaledTime(true).SetLink(std::weak_ptr<const void>(chip.LifeToken()));
    tracks->OnComplete([object = &chip] { Engine2D::GameObject::Destroy(object); });
}

} // namespace

Vector2 Effect::CanvasPoint(Engine2D::GameObject& element) {
    return Engine2D::RectTransform::Of(element).LocalToCanvas({0.0F, 0.0F});
}

void Effect::CollectEffect(Engine2D::GameObject& counter, Engine2D::Canvas& canvas,
                           Engine2D::GameObject& target) {
    // The target's point is taken now, so the target may close while the chips are still flying.
    CollectEffect(counter, canvas, CanvasPoint(target));
}

void Effect::CollectEffect(Engine2D::GameObject& counter, Engine2D::Canvas& canvas, Vector2 from) {
    const Vector2 size = Engine2D::RectTransform::Of(counter).rect().Size();
    const Vector2 to = CanvasPoint(counter);
    for (int i = 0; i < CHIP_COUNT; ++i) {
        Vector2 origin;
        Engine2D::GameObject* chip = NewChip(canvas, size, origin);
        // Delays run from 0 to 0.7 s, so the last chip lands 0.7 + 0.6 = 1.3 s after the call.
        // Each call to Fly draws its own angle, which spreads the chips.
        Fly(*chip, from - origin, to - origin, static_cast<float>(i) * CHIP_STAGGER);
    }
}

// Three pulses of 0.1 s up and 0.1 s down take 0.6 s. The element ends at scale 1 whatever scale
// it had before.
void Effect::DrawEffect(Engine2D::GameObject& element) {
    using Engine2D::Tweens;
    Engine2D::Transform& transform = element.GetTransform();
    auto pulse = Tweens::Manager().CreateSequence();
    pulse->Append(Tweens::Scale(transform, PULSE_SCALE, PULSE_HALF))
        .Append(Tweens::Scale(transform, 1.0F, PULSE_HALF));
    pulse->SetLoops(PULSE_COUNT)
        .SetUnscaledTime(true)
        .SetLink(std::weak_ptr<const void>(element.LifeToken()));
}

void Effect::TextEffect(std::int32_t value, Engine2D::GameObject& element) {
    // Having exactly `value` is enough: with a price of 500, a balance of 499 pulses and 500 does
    // not.
    if (Prefs::GetInt(Prefs::user_chip) < value) {
        DrawEffect(element);
    }
}
