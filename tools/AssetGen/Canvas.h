// An RGBA picture in memory that shapes are painted into with antialiased coverage, saved as PNG.
#pragma once

#include "Shapes.h"

#include <functional>
#include <string>
#include <vector>

namespace AssetGen {

struct Colour {
    float r = 0.0F;
    float g = 0.0F;
    float b = 0.0F;
    float a = 1.0F;
};

Colour Mix(Colour from, Colour to, float t);
Colour Scale(Colour colour, float brightness);
Colour Hex(unsigned rgb, float alpha = 1.0F);

class Canvas {
public:
    // Gives the colour of a covered pixel from its centre and its distance to the shape's outline.
    using Paint = std::function<Colour(float x, float y, float distance)>;

    Canvas(int width, int height);

    int Width() const { return _width; }
    int Height() const { return _height; }

    void Fill(const Shape& shape, Colour colour);
    void Fill(const Shape& shape, const Paint& paint);
    // A blurred, offset copy of the shape's silhouette, painted underneath what follows.
    void Shadow(const Shape& shape, float dx, float dy, float blur, float opacity);
    // Lights the inside rim of `shape` from the top left and darkens it at the bottom right.
    void Bevel(const Shape& shape, float width, float strength);

    Colour At(int x, int y) const;
    // Writes the picture as an 8-bit RGBA PNG; false (and a message on standard error) when it cannot.
    bool SavePng(const std::string& path) const;

private:
    void Blend(int x, int y, Colour colour, float coverage);

    int _width;
    int _height;
    std::vector<Colour> _pixels; // premultiplied by alpha
};

} // namespace AssetGen
