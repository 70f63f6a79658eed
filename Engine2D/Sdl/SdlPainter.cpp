// Quads, fans and clips as SDL geometry.
#include "Engine2D/Sdl/SdlPainter.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace Engine2D {

namespace {

// Turns quads, fans and clip rectangles into calls on one SDL renderer. DrawQuad first offers its
// quad to TryCopy, which makes a plain copy, from a ready scaled picture when Scaled finds one,
// and otherwise draws two triangles. FillQuad chooses in the same way between a rectangle fill and
// triangles, while DrawRadial builds a triangle fan from the rim points that FanAngles and
// Perimeter work out. The clip set by SetClip stays on the renderer, so it cuts later draws and
// also enters into Scaled's choice.
Uint8 Channel(float value) {
    return static_cast<Uint8>(std::lround(std::clamp(value, 0.0F, 1.0F) * 255.0F));
}

// Premultiplied textures need premultiplied tints, or a faded picture would brighten.
SDL_Color VertexColor(Color tint, bool premultiplied) {
    // With a premultiplied texture, a tint of (1, 0.5, 0) at alpha 0.5 becomes (128, 64, 0, 128);
    // otherwise the colours stay at full strength, (255, 128, 0, 128).
    const float k = premultiplied ? std::clamp(tint.a, 0.0F, 1.0F) : 1.0F;
    return {Channel(tint.r * k), Channel(tint.g * k), Channel(tint.b * k), Channel(tint.a)};
}

// Where the ray from the centre at `radians` leaves a box of half-size (hw, hh), relative to the centre,
// in screen axes (y down).
Vector2 Perimeter(float radians, float hw, float hh) {
    const float dx = std::cos(radians);
    // Angles run counter-clockwise but y grows downwards, hence the minus: 90 degrees must point
    // up, to a negative y.
    const float dy = -std::sin(radians);
    // These are the distances along the ray to the vertical and the horizontal sides, and the
    // nearer one is where it leaves the box. A ray almost parallel to a side gets infinity, so the
    // other distance wins without a division by zero. With hw 2, hh 1 and 45 degrees, tx is about
    // 2.83 and ty about 1.41, which gives the point (1, -1).
    const float tx = std::abs(dx) > 1e-6F ? hw / std::abs(dx) : INFINITY;
    const float ty = std::abs(dy) > 1e-6F ? hh / std::abs(dy) : INFINITY;
    const float t = std::min(tx, ty);
    return {dx * t, dy * t};
}

// The sweep's end angles plus every box corner crossed in between, so each fan triangle's outer edge lies
// on one side of the box.
std::vector<float> FanAngles(float start, float sweep, float hw, float hh) {
    std::vector<float> angles{start};
    // This is the angle of the top-right corner; the other three follow by symmetry. A square has
    // them at 45, 135, 225 and 315 degrees.
    const float cornerAngle = std::atan2(hh, hw);
    const float corners[4] = {cornerAngle, std::numbers::pi_v<float> - cornerAngle,
                              std::numbers::pi_v<float> + cornerAngle,
                              2.0F * std::numbers::pi_v<float> - cornerAngle};
    const float low = std::min(start, start + sweep);
    const float high = std::max(start, start + sweep);
    std::vector<float> crossed;
    // The start may be negative and the sweep may pass a full turn, so each corner is tried in
    // five turns. That finds the corners between -720 and 1080 degrees.
    for (int turn = -2; turn <= 2; ++turn) {
        for (float corner : corners) {
            const float a = corner + static_cast<float>(turn) * 2.0F * std::numbers::pi_v<float>;
            // Strict comparisons keep out a corner that coincides with an end of the sweep, as
            // both ends are added separately.
            if (a > low && a < high) {
                crossed.push_back(a);
            }
        }
    }
    std::sort(crossed.begin(), crossed.end());
    // The angles must follow the direction of the sweep, because DrawRadial joins neighbours in
    // this list. On a square, start 90 and sweep -180 give 90, 45, -45, -90.
    if (sweep < 0.0F) {
        std::reverse(crossed.begin(), crossed.end());
    }
    angles.insert(angles.end(), crossed.begin(), crossed.end());
    angles.push_back(start + sweep);
    return angles;
}

// Slack for float rounding, in pixels when quads are tested and in texture coordinates in IsWhole.
constexpr float Tolerance = 1e-3F;

// True when one axis shows the full picture, either forwards (start 0, size 1) or mirrored (start
// 1, size -1). A part such as start 0, size 0.5 fails.
bool IsWhole(float start, float size) {
    return (std::abs(start) < Tolerance && std::abs(size - 1.0F) < Tolerance) ||
           (std::abs(start - 1.0F) < Tolerance && std::abs(size + 1.0F) < Tolerance);
}

} // namespace

ScreenQuad SdlPainter::QuadOf(const Rect& rect) {
    return {Vector2{rect.x, rect.y}, Vector2{rect.x + rect.width, rect.y},
            Vector2{rect.x + rect.width, rect.y + rect.height}, Vector2{rect.x, rect.y + rect.height}};
}

SDL_Vertex SdlPainter::Vertex(Vector2 position, Vector2 uv, const SDL_Color& color) const {
    return {SDL_FPoint{position.x, position.y}, color, SDL_FPoint{uv.x, uv.y}};
}

void SdlPainter::Geometry(const Picture* picture, const SDL_Vertex* vertices, int count, const int* indices,
                          int indexCount) {
    SDL_RenderGeometry(_renderer, picture != nullptr ? picture->texture : nullptr, vertices, count, indices,
                       indexCount);
}

// False means that nothing was drawn, and DrawQuad then falls back to triangles; a copy that SDL
// refuses ends the same way.
bool SdlPainter::TryCopy(const Picture& picture, const ScreenQuad& quad, const Rect& uv, Color tint) {
    const Vector2 across = quad[1] - quad[0];
    const Vector2 down = quad[3] - quad[0];
    const float width = across.Magnitude();
    const float height = down.Magnitude();
    // An upright rectangle, not mirrored (mirrors come as flipped texture coordinates), drawn whole.
    const bool upright = width > Tolerance && height > Tolerance && std::abs(across.y) < Tolerance &&
                         std::abs(down.x) < Tolerance && across.x > 0.0F && down.y > 0.0F &&
                         Vector2::Distance(quad[2], quad[1] + down) < Tolerance * (width + height);
    // The copy below passes no source rectangle and so takes the entire texture, which is why a
    // cropped picture has to be turned away here.
    if (!upright || !IsWhole(uv.x, uv.width) || !IsWhole(uv.y, uv.height)) {
        return false;
    }
    const SDL_Color color = VertexColor(tint, picture.premultiplied);
    const SDL_FRect target{quad[0].x, quad[0].y, width, height};
    const int flip = (uv.width < 0.0F ? SDL_FLIP_HORIZONTAL : 0) | (uv.height < 0.0F ? SDL_FLIP_VERTICAL : 0);
    // Ready scaled pictures stand in only for unflipped copies; a flipped one is left to the
    // renderer's own scaling.
    const Picture* scaled = flip == SDL_FLIP_NONE ? Scaled(picture, target) : nullptr;
    SDL_Texture* texture = scaled != nullptr ? scaled->texture : picture.texture;
    SDL_SetTextureColorMod(texture, color.r, color.g, color.b);
    SDL_SetTextureAlphaMod(texture, color.a);
    const bool drawn = SDL_RenderCopyExF(_renderer, texture, nullptr, &target, 0.0, nullptr,
                                         static_cast<SDL_RendererFlip>(flip)) == 0;
    // The tint is state of the texture, not of the copy call, so it is set back to neutral before
    // the texture is used elsewhere.
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
    return drawn;
}

// A null result tells TryCopy to copy the original picture and let the renderer scale it.
const Picture* SdlPainter::Scaled(const Picture& picture, const SDL_FRect& target) const {
    if (_scaled == nullptr) {
        return nullptr;
    }
    float scaleX = 1.0F;
    float scaleY = 1.0F;
    SDL_RenderGetScale(_renderer, &scaleX, &scaleY);
    // Under a render scale the target's units are no longer output pixels, so the size computed
    // below would not be the size drawn.
    if (scaleX != 1.0F || scaleY != 1.0F) {
        return nullptr;
    }
    // The renderer truncates the target to whole pixels before it scales.
    SDL_Rect viewport;
    SDL_RenderGetViewport(_renderer, &viewport);
    const SDL_Rect pixels{static_cast<int>(target.x) + viewport.x, static_cast<int>(target.y) + viewport.y,
                          static_cast<int>(target.w), static_cast<int>(target.h)};
    // At its own size the picture is already copied 1:1, so a scaled copy would gain nothing.
    if (pixels.w == picture.width && pixels.h == picture.height) {
        return nullptr;
    }
    int outputWidth = 0;
    int outputHeight = 0;
    SDL_GetRendererOutputSize(_renderer, &outputWidth, &outputHeight);
    // Past the output's edge the renderer scales the whole picture first and cuts afterwards, as here;
    // inside it, it scales only the part within the clip, which comes out differently.
    const bool pastEdge = pixels.x < 0 || pixels.y < 0 || pixels.x + pixels.w > outputWidth ||
                          pixels.y + pixels.h > outputHeight;
    SDL_Rect clip = viewport;
    if (SDL_RenderIsClipEnabled(_renderer) == SDL_TRUE) {
        SDL_Rect set;
        SDL_RenderGetClipRect(_renderer, &set);
        // SDL gives the clip rectangle relative to the viewport, while `pixels` is in output
        // coordinates, so it is shifted before the two are compared.
        set.x += viewport.x;
        set.y += viewport.y;
        SDL_IntersectRect(&viewport, &set, &clip);
    }
    SDL_Rect uncut;
    // The copy is uncut only if the intersection equals the target itself: a target 100 wide under
    // a clip that leaves 50 of it fails on the width.
    const bool whole = SDL_IntersectRect(&pixels, &clip, &uncut) == SDL_TRUE && uncut.x == pixels.x &&
                       uncut.y == pixels.y && uncut.w == pixels.w && uncut.h == pixels.h;
    return pastEdge || whole ? _scaled->Get(picture, pixels.w, pixels.h) : nullptr;
}

void SdlPainter::DrawQuad(const Picture& picture, const ScreenQuad& quad, const Rect& uv, Color tint) {
    if (TryCopy(picture, quad, uv, tint)) {
        return;
    }
    const SDL_Color color = VertexColor(tint, picture.premultiplied);
    const SDL_Vertex vertices[4] = {Vertex(quad[0], {uv.x, uv.y}, color),
                                    Vertex(quad[1], {uv.x + uv.width, uv.y}, color),
                                    Vertex(quad[2], {uv.x + uv.width, uv.y + uv.height}, color),
                                    Vertex(quad[3], {uv.x, uv.y + uv.height}, color)};
    // Both triangles share the diagonal from the top-left to the bottom-right corner.
    static constexpr int Indices[6] = {0, 1, 2, 0, 2, 3};
    Geometry(&picture, vertices, 4, Indices, 6);
}

void SdlPainter::FillQuad(const ScreenQuad& quad, Color color) {
    const bool upright =
        std::abs(quad[0].y - quad[1].y) < Tolerance && std::abs(quad[1].x - quad[2].x) < Tolerance &&
        std::abs(quad[2].y - quad[3].y) < Tolerance && std::abs(quad[3].x - quad[0].x) < Tolerance;
    if (upright) {
        const SDL_Color c = VertexColor(color, false);
        SDL_SetRenderDrawColor(_renderer, c.r, c.g, c.b, c.a);
        // Opaque fills need no blending, which the software renderer would do pixel by pixel anyway.
        SDL_SetRenderDrawBlendMode(_renderer, c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        // The upright test accepts mirrored quads too, so the minimum and the absolute difference
        // are needed to get a rectangle of positive size.
        const SDL_FRect rect{std::min(quad[0].x, quad[2].x), std::min(quad[0].y, quad[2].y),
                             std::abs(quad[2].x - quad[0].x), std::abs(quad[2].y - quad[0].y)};
        SDL_RenderFillRectF(_renderer, &rect);
        // The blend mode stays on the renderer and also governs triangles drawn without a texture,
        // so an opaque fill must not leave blending off.
        SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
        return;
    }
    const SDL_Color vertexColor = VertexColor(color, false);
    const SDL_Vertex vertices[4] = {Vertex(quad[0], {}, vertexColor), Vertex(quad[1], {}, vertexColor),
                                    Vertex(quad[2], {}, vertexColor), Vertex(quad[3], {}, vertexColor)};
    static constexpr int Indices[6] = {0, 1, 2, 0, 2, 3};
    Geometry(nullptr, vertices, 4, Indices, 6);
}

void SdlPainter::DrawRadial(const Picture* picture, const Rect& rect, float startDegrees, float sweepDegrees,
                            Color tint) {
    // Besides skipping what would be invisible, this keeps the texture coordinates below from
    // dividing by a zero width or height.
    if (std::abs(sweepDegrees) < 1e-3F || rect.width <= 0.0F || rect.height <= 0.0F) {
        return;
    }
    const float toRadians = std::numbers::pi_v<float> / 180.0F;
    const float hw = rect.width * 0.5F;
    const float hh = rect.height * 0.5F;
    const Vector2 centre = rect.Center();
    const SDL_Color color = VertexColor(tint, picture != nullptr && picture->premultiplied);
    // Maps an offset from the centre to a vertex and its texture coordinate: -hw gives 0, the
    // centre 0.5 and hw 1.
    const auto place = [&](Vector2 offset) {
        return Vertex(centre + offset, {(offset.x + hw) / rect.width, (offset.y + hh) / rect.height}, color);
    };
    std::vector<SDL_Vertex> vertices{place({})};
    for (float angle : FanAngles(startDegrees * toRadians, sweepDegrees * toRadians, hw, hh)) {
        vertices.push_back(place(Perimeter(angle, hw, hh)));
    }
    std::vector<int> indices;
    // Vertex 0 is the centre and the rest are rim points in sweep order. A quarter from 0 to 90
    // degrees on a square has rim angles 0, 45 and 90, so it yields the triangles (0, 1, 2) and
    // (0, 2, 3).
    for (int i = 1; i + 1 < static_cast<int>(vertices.size()); ++i) {
        indices.insert(indices.end(), {0, i, i + 1});
    }
    Geometry(picture, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
             static_cast<int>(indices.size()));
}

void SdlPainter::SetClip(const std::optional<Rect>& clip) {
    if (!clip) {
        SDL_RenderSetClipRect(_renderer, nullptr);
        return;
    }
    // Edges are rounded outwards so that partly covered pixels stay visible: x 1.4 with width 2
    // becomes 1 to 4. A negative size ends up as zero.
    const int x0 = static_cast<int>(std::floor(clip->x));
    const int y0 = static_cast<int>(std::floor(clip->y));
    const int x1 = static_cast<int>(std::ceil(clip->x + clip->width));
    const int y1 = static_cast<int>(std::ceil(clip->y + clip->height));
    const SDL_Rect rect{x0, y0, std::max(x1 - x0, 0), std::max(y1 - y0, 0)};
    SDL_RenderSetClipRect(_renderer, &rect);
}

} // namespace Engine2D
