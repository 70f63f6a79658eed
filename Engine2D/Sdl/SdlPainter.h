// Drawing primitives over an SDL renderer: textured or plain quads at any rotation and scale, radial
// cuts of a picture, and a clip rectangle. Everything the world and the canvas draw goes through here.
#pragma once

#include "Engine2D/Color.h"
#include "Engine2D/Sdl/ScaledPictureCache.h"
#include "Engine2D/Sdl/TextureCache.h"
#include "Engine2D/Ui/RectTransform.h"
#include "Engine2D/Vector2.h"

#include <SDL.h>
#include <array>
#include <optional>

namespace Engine2D {

// Screen pixels of a quad's corners: top-left, top-right, bottom-right, bottom-left of the picture.
using ScreenQuad = std::array<Vector2, 4>;

class SdlPainter {
public:
    // `scaled`, when given, serves pictures copied at another size ready scaled (the software renderer).
    explicit SdlPainter(SDL_Renderer* renderer, ScaledPictureCache* scaled = nullptr)
        : _renderer(renderer), _scaled(scaled) {}

    static ScreenQuad QuadOf(const Rect& rect);

    // `uv` is the part of the picture (0..1 per axis, top-left origin) spread over the quad.
    void DrawQuad(const Picture& picture, const ScreenQuad& quad, const Rect& uv, Color tint);
    // A rectangle of one colour.
    void FillQuad(const ScreenQuad& quad, Color color);
    // The part of `picture` over `rect` swept from `startDegrees` (counter-clockwise from the right) by
    // `sweepDegrees` (negative: clockwise) around the rect's centre.
    void DrawRadial(const Picture* picture, const Rect& rect, float startDegrees, float sweepDegrees,
                    Color tint);
    // Nothing: no clip. Rects are in screen pixels.
    void SetClip(const std::optional<Rect>& clip);

private:
    // The same picture through SDL's copy call when the quad is an upright rectangle showing the whole
    // picture: the software renderer blits those far faster than it fills triangles (and rotated
    // copies slower still, so those stay triangles).
    bool TryCopy(const Picture& picture, const ScreenQuad& quad, const Rect& uv, Color tint);
    // The ready scaled picture for a copy to `target`, when drawing it 1:1 puts the very pixels there that
    // the renderer's own scaling would: the copy is not cut by the clip rectangle.
    const Picture* Scaled(const Picture& picture, const SDL_FRect& target) const;
    SDL_Vertex Vertex(Vector2 position, Vector2 uv, const SDL_Color& color) const;
    void Geometry(const Picture* picture, const SDL_Vertex* vertices, int count, const int* indices,
                  int indexCount);

    SDL_Renderer* _renderer;
    ScaledPictureCache* _scaled;
};

} // namespace Engine2D
