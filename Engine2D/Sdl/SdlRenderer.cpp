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

constexpr Rect WholePicture{0.0F, 0.0F, 1.0F, 1.0F};

// Clockwise quarter turns (1..3) of a quad lying at one, or 0.
int QuarterTurns(const ScreenQuad& quad) {
    const Vector2 across = quad[1] - quad[0];
    const float degrees = std::atan2(across.y, across.x) * 180.0F / std::numbers::pi_v<float>;
    const float turns = std::round(degrees / 90.0F);
    return std::abs(degrees - turns * 90.0F) < 0.01F ? (static_cast<int>(turns) + 4) % 4 : 0;
}

} // namespace

SdlRenderer::SdlRenderer(SdlWindow& window, const Resources& resources, std::shared_ptr<const FontSet> fonts)
    : _window(&window), _software(window.DriverName() == "software"),
      _scaled(_software ? std::make_unique<ScaledPictureCache>(window.Renderer()) : nullptr),
      _painter(window.Renderer(), _scaled.get()),
      _pictures(window.Renderer(), resources, window.SupportsPremultipliedAlpha(), _software) {
    if (fonts) {
        _texts.emplace(window.Renderer(), std::move(fonts), window.SupportsPremultipliedAlpha());
    }
}

void SdlRenderer::Draw(SceneGraph& scene) {
    const auto cameras = Camera::allCameras(scene);
    // The deepest camera's background is the table; cameras above it draw over it.
    _window->BeginFrame(cameras.empty() ? Color::Black() : cameras.front()->backgroundColor());
    for (const Camera* camera : cameras) {
        DrawCamera(scene, *camera);
    }
    for (const UiDrawItem& item : UiDrawList::Collect(scene)) {
        _painter.SetClip(item.clip);
        if (const auto* image = dynamic_cast<const Image*>(item.graphic)) {
            DrawImage(*image, item);
        } else if (const auto* text = dynamic_cast<const Text*>(item.graphic)) {
            DrawText(*text, item);
        }
    }
    _painter.SetClip(std::nullopt);
}

void SdlRenderer::EndFrame() {
    if (_scaled) {
        _scaled->EndFrame();
    }
    if (_texts) {
        _texts->EndFrame();
    }
}

void SdlRenderer::DrawCamera(const SceneGraph& scene, const Camera& camera) {
    for (const SpriteDrawItem& item : SpriteDrawList::Collect(scene, camera)) {
        const ScreenQuad quad{item.corners[3], item.corners[2], item.corners[1], item.corners[0]};
        const int turns = _software ? QuarterTurns(quad) : 0;
        // The turned picture lies upright: its top-left is the corner that came to the top-left, and
        // a flip along the picture's width now runs down the screen.
        ScreenQuad upright;
        for (int i = 0; i < 4; ++i) {
            upright[static_cast<std::size_t>(i)] = quad[static_cast<std::size_t>((i - turns + 4) % 4)];
        }
        const bool flipX = turns % 2 == 0 ? item.flipX : item.flipY;
        const bool flipY = turns % 2 == 0 ? item.flipY : item.flipX;
        const Rect uv{flipX ? 1.0F : 0.0F, flipY ? 1.0F : 0.0F, flipX ? -1.0F : 1.0F, flipY ? -1.0F : 1.0F};
        _painter.DrawQuad(_pictures.Get(item.sprite->sprite(), turns), upright, uv, item.color);
    }
}

void SdlRenderer::DrawImage(const Image& image, const UiDrawItem& item) {
    const Picture* picture = image.sprite().empty() ? nullptr : &_pictures.Get(image.sprite());
    if (image.type() == Image::Type::Filled && image.fillMethod() == Image::FillMethod::Radial360) {
        const auto sweep = image.Radial();
        _painter.DrawRadial(picture, image.DrawScreenRect(), sweep.startDegrees, sweep.sweepDegrees,
                            item.color);
        return;
    }
    Rect screen = image.DrawScreenRect();
    Rect uv = WholePicture;
    if (image.type() == Image::Type::Filled) {
        const auto part = image.FilledScreenPart();
        screen = part.screen;
        uv = part.uv;
    }
    if (picture == nullptr) {
        _painter.FillQuad(SdlPainter::QuadOf(screen), item.color);
    } else {
        _painter.DrawQuad(*picture, SdlPainter::QuadOf(screen), uv, item.color);
    }
}

void SdlRenderer::DrawText(const Text& text, const UiDrawItem& item) {
    if (!_texts) {
        return;
    }
    const TextLayout& layout = text.Layout();
    for (std::size_t i = 0; i < layout.lines.size(); ++i) {
        const Picture* line = _texts->Get(layout.lines[i].text, text.ScreenFontSize());
        if (line == nullptr) {
            continue;
        }
        const Vector2 at = text.LineScreenPosition(i);
        const Rect area{at.x, at.y, static_cast<float>(line->width), static_cast<float>(line->height)};
        _painter.DrawQuad(*line, SdlPainter::QuadOf(area), WholePicture, item.color);
    }
}

} // namespace Engine2D
