// World and canvas drawing through the painter.
#include "Engine2D/Sdl/SdlRenderer.h"

#include "Engine2D/Camera.h"
#include "Engine2D/SceneGraph.h"
#include "Engine2D/SpriteDrawList.h"
#include "Engine2D/SpriteRenderer.h"
#include "Engine2D/Ui/Image.h"
#include "Engine2D/Ui/Text.h"
#include "Engine2D/Ui/UiDrawList.h"

#include <cmath>
#include <numbers>

namespace Engine2D {

namespace {

// Records a scene as a list of paint steps and paints it only when it differs from the list on
// screen. Draw fills `_next` with each camera's sprites, then the images and texts, compares it
// with `_shown`, swaps the two and lets PaintShown do the drawing. The steps point at pictures
// held by the texture and text caches. Because `_shown` is kept, Repaint can restore the picture
// without the scene.
constexpr Rect WholePicture{0.0F, 0.0F, 1.0F, 1.0F};

// Clockwise quarter turns (1..3) of a quad lying at one, or 0.
int QuarterTurns(const ScreenQuad& quad) {
    // The direction of the top edge gives the turn: straight down is 90 degrees and 1 turn,
    // straight up is -90 and 3. Adding 4 before the remainder keeps negative turns in range. More
    // than 0.01 degrees off a quarter counts as 0, and the quad is then drawn at its real angle.
    const Vector2 across = quad[1] - quad[0];
    const float degrees = std::atan2(across.y, across.x) * 180.0F / std::numbers::pi_v<float>;
    const float turns = std::round(degrees / 90.0F);
    return std::abs(degrees - turns * 90.0F) < 0.01F ? (static_cast<int>(turns) + 4) % 4 : 0;
}

} // namespace

// Members are built in the order of their declaration, and that order matters: `_software` decides
// whether `_scaled` or `_canvas` exists, and `_painter` takes its raw pointer from `_scaled`.
SdlRenderer::SdlRenderer(SdlWindow& window, const Resources& resources, std::shared_ptr<const FontSet> fonts)
    : _window(&window), _software(window.DriverName() == "software"),
      _scaled(_software ? std::make_unique<ScaledPictureCache>(window.Renderer()) : nullptr),
      _painter(window.Renderer(), _scaled.get()),
      _pictures(window.Renderer(), resources, window.SupportsPremultipliedAlpha(), _software),
      _canvas(_software ? nullptr : std::make_unique<WindowCanvas>(window)) {
    if (fonts) {
        _texts.emplace(window.Renderer(), std::move(fonts), window.SupportsPremultipliedAlpha());
    }
}

void SdlRenderer::Draw(SceneGraph& scene) {
    const auto cameras = Camera::allCameras(scene);
    // The deepest camera's background is the table; cameras above it draw over it.
    _next.Reset(cameras.empty() ? Color::Black() : cameras.front()->backgroundColor());
    for (const Camera* camera : cameras) {
        RecordCamera(scene, *camera);
    }
    for (const UiDrawItem& item : UiDrawList::Collect(scene)) {
        if (const auto* image = dynamic_cast<const Image*>(item.graphic)) {
            RecordImage(*image, item);
        } else if (const auto* text = dynamic_cast<const Text*>(item.graphic)) {
            RecordText(*text, item);
        }
    }
    // The comparison has to come before the swap, while `_shown` still describes the screen. If
    // nothing changed, the lists stay as they are and `_next` is simply reset by the following
    // Draw.
    const auto changed = _next.ChangedArea(_shown);
    _painted = _invalid || changed.has_value();
    if (!_painted) {
        return;
    }
    std::swap(_shown, _next);
    // After Invalidate the screen may no longer match the old list, so the changed area is ignored
    // and everything is painted.
    PaintShown(_invalid ? std::nullopt : changed);
    _invalid = false;
    ++_paintedFrames;
}

void SdlRenderer::PaintShown(const std::optional<Rect>& area) {
    if (_canvas) {
        _shown.Paint(_painter, _canvas->Begin(_shown.Background(), area));
        _canvas->Show();
        return;
    }
    _window->BeginFrame(_shown.Background());
    _shown.Paint(_painter);
}

void SdlRenderer::Repaint() {
    // An active canvas still holds the picture, so showing it again is enough; otherwise the steps
    // in `_shown` are painted anew.
    if (_canvas && _canvas->Active()) {
        _canvas->Show();
        return;
    }
    PaintShown(std::nullopt);
}

void SdlRenderer::EndFrame() {
    if (_scaled) {
        _scaled->EndFrame();
    }
    if (_texts) {
        _texts->EndFrame();
    }
}

void SdlRenderer::RecordQuad(const Picture& picture, const ScreenQuad& quad, const Rect& uv, Color tint,
                             const std::optional<Rect>& clip) {
    PaintStep step;
    step.kind = PaintStep::Kind::Picture;
    // Only the address is kept, and the step may be painted again by a later Repaint, so the
    // picture has to outlive this frame's recording.
    step.picture = &picture;
    step.quad = quad;
    step.area = uv;
    step.color = tint;
    step.clip = clip;
    _next.Add(step);
}

void SdlRenderer::RecordCamera(const SceneGraph& scene, const Camera& camera) {
    for (const SpriteDrawItem& item : SpriteDrawList::Collect(scene, camera)) {
        // The sprite's corners come in the opposite order to a ScreenQuad, whose first corner is
        // the picture's top-left.
        const ScreenQuad quad{item.corners[3], item.corners[2], item.corners[1], item.corners[0]};
        const int turns = _software ? QuarterTurns(quad) : 0;
        // The turned picture lies upright: its top-left is the corner that came to the top-left, and
        // a flip along the picture's width now runs down the screen.
        ScreenQuad upright;
        for (int i = 0; i < 4; ++i) {
            // With one clockwise turn the old top-left corner lies at the top-right, so
            // `upright[1]` takes `quad[0]` and `upright[0]` takes `quad[3]`. The quad is then
            // upright, which lets the painter copy it instead of filling triangles.
            upright[static_cast<std::size_t>(i)] = quad[static_cast<std::size_t>((i - turns + 4) % 4)];
        }
        const bool flipX = turns % 2 == 0 ? item.flipX : item.flipY;
        const bool flipY = turns % 2 == 0 ? item.flipY : item.flipX;
        // A flip is written as start 1 and size -1, the mirrored form that the painter recognises
        // as a whole picture.
        const Rect uv{flipX ? 1.0F : 0.0F, flipY ? 1.0F : 0.0F, flipX ? -1.0F : 1.0F, flipY ? -1.0F : 1.0F};
        RecordQuad(_pictures.Get(item.sprite->sprite(), turns), upright, uv, item.color, std::nullopt);
    }
}

void SdlRenderer::RecordImage(const Image& image, const UiDrawItem& item) {
    // An image without a sprite has no picture and ends as a plain fill or a radial in its colour.
    const Picture* picture = image.sprite().empty() ? nullptr : &_pictures.Get(image.sprite());
    if (image.type() == Image::Type::Filled && image.fillMethod() == Image::FillMethod::Radial360) {
        const auto sweep = image.Radial();
        PaintStep step;
        step.kind = PaintStep::Kind::Radial;
        step.picture = picture;
        step.area = image.DrawScreenRect();
        step.startDegrees = sweep.startDegrees;
        step.sweepDegrees = sweep.sweepDegrees;
        step.color = item.color;
        step.clip = item.clip;
        _next.Add(step);
        return;
    }
    Rect screen = image.DrawScreenRect();
    Rect uv = WholePicture;
    if (image.type() == Image::Type::Filled) {
        // The screen rectangle and the texture part are replaced together, so a partly filled
        // image is cropped, not squeezed.
        const auto part = image.FilledScreenPart();
        screen = part.screen;
        uv = part.uv;
    }
    if (picture != nullptr) {
        RecordQuad(*picture, SdlPainter::QuadOf(screen), uv, item.color, item.clip);
        return;
    }
    PaintStep step;
    step.kind = PaintStep::Kind::Fill;
    step.quad = SdlPainter::QuadOf(screen);
    step.color = item.color;
    step.clip = item.clip;
    _next.Add(step);
}

void SdlRenderer::RecordText(const Text& text, const UiDrawItem& item) {
    if (!_texts) {
        return;
    }
    const TextLayout& layout = text.Layout();
    for (std::size_t i = 0; i < layout.lines.size(); ++i) {
        const Picture* line = _texts->Get(layout.lines[i].text, text.ScreenFontSize());
        // A line without a picture is skipped, but `i` still counts it, so the lines after it keep
        // their own positions.
        if (line == nullptr) {
            continue;
        }
        const Vector2 at = text.LineScreenPosition(i);
        // The area takes the size of the line's picture, so the text is drawn unscaled.
        const Rect area{at.x, at.y, static_cast<float>(line->width), static_cast<float>(line->height)};
        RecordQuad(*line, SdlPainter::QuadOf(area), WholePicture, item.color, item.clip);
    }
}

} // namespace Engine2D
