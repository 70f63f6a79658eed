// Distance functions for the shapes the pictures are built from.
#include "Shapes.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace AssetGen {

// Builds closures that return a point's distance to an outline, negative inside and positive
// outside, for the painters to fill, bevel or shade. Polygon carries the edge work, and Star only
// computes corners for it. The combinators rely on the sign: the smaller value joins, the larger
// intersects, and negation turns a shape inside out. Every closure holds copies of its inputs, so
// shapes can be nested after the originals are gone.
Shape Circle(float cx, float cy, float radius) {
    return [=](float x, float y) { return std::hypot(x - cx, y - cy) - radius; };
}

Shape Ellipse(float cx, float cy, float rx, float ry) {
    // Scaled-circle distance: exact on the axes and close enough elsewhere for flat fills.
    const float scale = std::min(rx, ry);
    return [=](float x, float y) { return (std::hypot((x - cx) / rx, (y - cy) / ry) - 1.0F) * scale; };
}

Shape RoundedRect(float cx, float cy, float halfWidth, float halfHeight, float radius) {
    return [=](float x, float y) {
        // The distance is taken to a core shrunk by the radius, then grown back. With half sizes
        // 10 and radius 3, a point 12 right of the centre gives qx 5, qy -7 and a result of 5 - 3
        // = 2, outside.
        const float qx = std::abs(x - cx) - halfWidth + radius;
        const float qy = std::abs(y - cy) - halfHeight + radius;
        const float outside = std::hypot(std::max(qx, 0.0F), std::max(qy, 0.0F));
        return outside + std::min(std::max(qx, qy), 0.0F) - radius;
    };
}

Shape Polygon(std::vector<Point> corners) {
    return [corners = std::move(corners)](float x, float y) {
        float best = 1e30F;
        bool inside = false;
        for (std::size_t i = 0, j = corners.size() - 1; i < corners.size(); j = i++) {
            const Point a = corners[j];
            const Point b = corners[i];
            const float ex = b.x - a.x;
            const float ey = b.y - a.y;
            const float wx = x - a.x;
            const float wy = y - a.y;
            // Neighbouring corners must differ, or the squared edge length in the divisor is zero.
            const float t = std::clamp((wx * ex + wy * ey) / (ex * ex + ey * ey), 0.0F, 1.0F);
            best = std::min(best, std::hypot(wx - ex * t, wy - ey * t));
            // Each edge crossed to the right of the point flips the state. The height test also
            // rejects level edges before the division by ey.
            if ((a.y > y) != (b.y > y) && x < a.x + (y - a.y) * ex / ey) {
                inside = !inside;
            }
        }
        return inside ? -best : best;
    };
}

Shape Star(float cx, float cy, float outerRadius, float innerRadius, int points, float rotation) {
    std::vector<Point> corners;
    for (int i = 0; i < points * 2; ++i) {
        const float radius = (i % 2 == 0) ? outerRadius : innerRadius;
        // y grows downwards, so the quarter turn back puts the first tip at the top.
        const float angle =
            rotation - std::numbers::pi_v<float> / 2.0F + std::numbers::pi_v<float> * i / points;
        corners.push_back({cx + radius * std::cos(angle), cy + radius * std::sin(angle)});
    }
    return Polygon(std::move(corners));
}

Shape Capsule(Point a, Point b, float halfThickness) {
    return [=](float x, float y) {
        const float ex = b.x - a.x;
        const float ey = b.y - a.y;
        const float t = std::clamp(((x - a.x) * ex + (y - a.y) * ey) / (ex * ex + ey * ey), 0.0F, 1.0F);
        return std::hypot(x - a.x - ex * t, y - a.y - ey * t) - halfThickness;
    };
}

Shape Union(Shape a, Shape b) {
    return [=](float x, float y) { return std::min(a(x, y), b(x, y)); };
}

Shape Intersect(Shape a, Shape b) {
    return [=](float x, float y) { return std::max(a(x, y), b(x, y)); };
}

Shape Subtract(Shape a, Shape b) {
    return [=](float x, float y) { return std::max(a(x, y), -b(x, y)); };
}

Shape Outline(Shape shape, float halfWidth) {
    return [=](float x, float y) { return std::abs(shape(x, y)) - halfWidth; };
}

Shape Translate(Shape shape, float dx, float dy) {
    return [=](float x, float y) { return shape(x - dx, y - dy); };
}

} // namespace AssetGen
