// Recording, comparing and painting a frame's steps.
#include "Engine2D/Sdl/PaintList.h"

#include <algorithm>
#include <cmath>

namespace Engine2D {

namespace {

// A radial sweep moves its edge by under a pixel per half degree at the sizes the game draws.
constexpr float DegreeSteps = 2.0F;

long Pixel(float value) {
    return std::lround(value);
}

long Level(float channel) {
    return std::lround(std::clamp(channel, 0.0F, 1.0F) * 255.0F);
}

bool SameColor(const Color& a, const Color& b) {
    return Level(a.r) == Level(b.r) && Level(a.g) == Level(b.g) && Level(a.b) == Level(b.b) &&
           Level(a.a) == Level(b.a);
}

bool SameRect(const Rect& a, const Rect& b, float steps) {
    return std::lround(a.x * steps) == std::lround(b.x * steps) &&
           std::lround(a.y * steps) == std::lround(b.y * steps) &&
           std::lround(a.width * steps) == std::lround(b.width * steps) &&
           std::lround(a.height * steps) == std::lround(b.height * steps);
}

bool SameQuad(const ScreenQuad& a, const ScreenQuad& b) {
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (Pixel(a[i].x) != Pixel(b[i].x) || Pixel(a[i].y) != Pixel(b[i].y)) {
            return false;
        }
    }
    return true;
}

// Texture coordinates count in pixels of the whole picture as the quad spreads it on screen: a filling bar
// moves its edge, and what it shows, by a pixel at a time.
bool SameUv(const PaintStep& a, const PaintStep& b) {
    const auto spread = [](const PaintStep& step) {
        const float width = (step.quad[1] - step.quad[0]).Magnitude();
        const float height = (step.quad[3] - step.quad[0]).Magnitude();
        return Vector2{std::abs(step.area.width) > 1e-6F ? width / std::abs(step.area.width) : 0.0F,
                       std::abs(step.area.height) > 1e-6F ? height / std::abs(step.area.height) : 0.0F};
    };
    const Vector2 one = spread(a);
    const Vector2 two = spread(b);
    const Vector2 pixels{std::max(one.x, two.x), std::max(one.y, two.y)};
    return Pixel(a.area.x * pixels.x) == Pixel(b.area.x * pixels.x) &&
           Pixel(a.area.width * pixels.x) == Pixel(b.area.width * pixels.x) &&
           Pixel(a.area.y * pixels.y) == Pixel(b.area.y * pixels.y) &&
           Pixel(a.area.height * pixels.y) == Pixel(b.area.height * pixels.y);
}

bool SameClip(const std::optional<Rect>& a, const std::optional<Rect>& b) {
    return a.has_value() == b.has_value() && (!a || SameRect(*a, *b, 1.0F));
}

std::uint64_t IdOf(const Picture* picture) {
    return picture != nullptr ? picture->id : 0;
}

constexpr Rect Everywhere{-1.0e9F, -1.0e9F, 2.0e9F, 2.0e9F};

Rect Union(const Rect& a, const Rect& b) {
    const float left = std::min(a.x, b.x);
    const float top = std::min(a.y, b.y);
    return {left, top, std::max(a.x + a.width, b.x + b.width) - left,
            std::max(a.y + a.height, b.y + b.height) - top};
}

// The pixels a step may touch: its quad's box (a radial's rect), within its clip, a pixel wider all round
// for the filtering at its edges.
Rect BoundsOf(const PaintStep& step) {
    Rect box = step.area;
    if (step.kind != PaintStep::Kind::Radial) {
        Vector2 low = step.quad[0];
        Vector2 high = step.quad[0];
        for (const Vector2& corner : step.quad) {
            low = {std::min(low.x, corner.x), std::min(low.y, corner.y)};
            high = {std::max(high.x, corner.x), std::max(high.y, corner.y)};
        }
        box = {low.x, low.y, high.x - low.x, high.y - low.y};
    }
    box = {box.x - 1.0F, box.y - 1.0F, box.width + 2.0F, box.height + 2.0F};
    return step.clip ? box.Intersect(*step.clip) : box;
}

bool SameStep(const PaintStep& a, const PaintStep& b) {
    if (a.kind != b.kind || IdOf(a.picture) != IdOf(b.picture) || !SameColor(a.color, b.color) ||
        !SameClip(a.clip, b.clip)) {
        return false;
    }
    switch (a.kind) {
    case PaintStep::Kind::Picture:
        return SameQuad(a.quad, b.quad) && SameUv(a, b);
    case PaintStep::Kind::Fill:
        return SameQuad(a.quad, b.quad);
    case PaintStep::Kind::Radial:
        return SameRect(a.area, b.area, 1.0F) &&
               std::lround(a.startDegrees * DegreeSteps) == std::lround(b.startDegrees * DegreeSteps) &&
               std::lround(a.sweepDegrees * DegreeSteps) == std::lround(b.sweepDegrees * DegreeSteps);
    }
    return false;
}

} // namespace

void PaintList::Reset(Color background) {
    _background = background;
    _steps.clear();
}

std::optional<Rect> PaintList::ChangedArea(const PaintList& before) const {
    if (!SameColor(_background, before._background)) {
        return Everywhere;
    }
    // The steps both pictures share from the start and from the end; only those between them differ.
    const std::size_t shorter = std::min(_steps.size(), before._steps.size());
    std::size_t head = 0;
    while (head < shorter && SameStep(_steps[head], before._steps[head])) {
        ++head;
    }
    std::size_t tail = 0;
    while (head + tail < shorter &&
           SameStep(_steps[_steps.size() - 1 - tail], before._steps[before._steps.size() - 1 - tail])) {
        ++tail;
    }
    if (head + tail == _steps.size() && head + tail == before._steps.size()) {
        return std::nullopt;
    }
    std::optional<Rect> area;
    const auto add = [&area](const std::vector<PaintStep>& steps, std::size_t from, std::size_t to) {
        for (std::size_t i = from; i < to; ++i) {
            const Rect bounds = BoundsOf(steps[i]);
            if (bounds.width > 0.0F && bounds.height > 0.0F) {
                area = area ? Union(*area, bounds) : bounds;
            }
        }
    };
    add(_steps, head, _steps.size() - tail);
    add(before._steps, head, before._steps.size() - tail);
    // Steps that change nothing on screen (clipped away) still differ as steps: an empty area is one.
    return area.value_or(Rect{});
}

void PaintList::Paint(SdlPainter& painter, const std::optional<Rect>& area) const {
    std::optional<Rect> clip;
    bool first = true;
    for (const PaintStep& step : _steps) {
        std::optional<Rect> wanted = step.clip;
        if (area) {
            wanted = wanted ? wanted->Intersect(*area) : *area;
        }
        if (first || wanted != clip) {
            painter.SetClip(wanted);
            clip = wanted;
            first = false;
        }
        switch (step.kind) {
        case PaintStep::Kind::Picture:
            painter.DrawQuad(*step.picture, step.quad, step.area, step.color);
            break;
        case PaintStep::Kind::Fill:
            painter.FillQuad(step.quad, step.color);
            break;
        case PaintStep::Kind::Radial:
            painter.DrawRadial(step.picture, step.area, step.startDegrees, step.sweepDegrees, step.color);
            break;
        }
    }
    painter.SetClip(std::nullopt);
}

} // namespace Engine2D
