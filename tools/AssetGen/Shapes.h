// Signed-distance shapes in pixel units (negative inside), the input of the coverage rasteriser.
#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace AssetGen {

using Shape = std::function<float(float x, float y)>;

struct Point {
    float x;
    float y;
};

Shape Circle(float cx, float cy, float radius);
Shape Ellipse(float cx, float cy, float rx, float ry);
Shape RoundedRect(float cx, float cy, float halfWidth, float halfHeight, float radius);
// A closed polygon given by its corners in order.
Shape Polygon(std::vector<Point> corners);
Shape Star(float cx, float cy, float outerRadius, float innerRadius, int points, float rotation = 0.0F);
// A thick segment with round ends.
Shape Capsule(Point a, Point b, float halfThickness);

Shape Union(Shape a, Shape b);
Shape Intersect(Shape a, Shape b);
Shape Subtract(Shape a, Shape b);
// The band of half-width `halfWidth` around the outline of `shape`.
Shape Outline(Shape shape, float halfWidth);
Shape Translate(Shape shape, float dx, float dy);

} // namespace AssetGen
