// Coverage rasteriser: each pixel takes the share of a shape that covers it, from the signed distance at
// its centre, so edges come out antialiased without supersampling.
#include "Canvas.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <png.h>
#include <vector>

namespace AssetGen {
namespace {

// Paints shapes into a buffer of float pixels and saves it as PNG. A shape is a callable giving
// the signed distance to its outline, negative inside; Coverage turns that into a share of the
// pixel, so 0 gives 0.5 and -0.5 gives 1. Fill samples pixel centres and sends covered ones to
// Blend, which composites over what is there, so call order is stacking order. Bevel goes through
// Fill, Shadow calls Blend itself. The buffer is premultiplied, and At undoes that for SavePng.
float Coverage(float distance) {
    return std::clamp(0.5F - distance, 0.0F, 1.0F);
}

// Eases from 0 at edge0 to 1 at edge1, flat at both ends. The edges must differ, since their
// difference is the divisor.
float SmoothStep(float edge0, float edge1, float x) {
    const float t = std::clamp((x - edge0) / (edge1 - edge0), 0.0F, 1.0F);
    return t * t * (3.0F - 2.0F * t);
}

std::uint8_t ToByte(float value) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.0F, 1.0F) * 255.0F));
}

} // namespace

Colour Mix(Colour from, Colour to, float t) {
    return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
            from.a + (to.a - from.a) * t};
}

// A brightness above 1 can push channels past 1; they are not clamped until ToByte.
Colour Scale(Colour colour, float brightness) {
    return {colour.r * brightness, colour.g * brightness, colour.b * brightness, colour.a};
}

Colour Hex(unsigned rgb, float alpha) {
    return {static_cast<float>((rgb >> 16U) & 0xFFU) / 255.0F,
            static_cast<float>((rgb >> 8U) & 0xFFU) / 255.0F, static_cast<float>(rgb & 0xFFU) / 255.0F,
            alpha};
}

// The zero alpha is spelled out because a default Colour is opaque.
Canvas::Canvas(int width, int height)
    : _width(width), _height(height), _pixels(static_cast<std::size_t>(width) * height, Colour{0, 0, 0, 0}) {}

// Source-over with a straight `colour` on a premultiplied pixel: half-opaque white on an empty
// pixel stores 0.5 in all four channels. x and y must lie inside the picture, as they are not
// checked.
void Canvas::Blend(int x, int y, Colour colour, float coverage) {
    const float a = std::clamp(colour.a * coverage, 0.0F, 1.0F);
    if (a <= 0.0F) {
        return;
    }
    Colour& dst = _pixels[static_cast<std::size_t>(y) * _width + x];
    dst.r = colour.r * a + dst.r * (1.0F - a);
    dst.g = colour.g * a + dst.g * (1.0F - a);
    dst.b = colour.b * a + dst.b * (1.0F - a);
    dst.a = a + dst.a * (1.0F - a);
}

void Canvas::Fill(const Shape& shape, Colour colour) {
    Fill(shape, [colour](float, float, float) { return colour; });
}

void Canvas::Fill(const Shape& shape, const Paint& paint) {
    for (int y = 0; y < _height; ++y) {
        for (int x = 0; x < _width; ++x) {
            const float px = static_cast<float>(x) + 0.5F;
            const float py = static_cast<float>(y) + 0.5F;
            const float distance = shape(px, py);
            const float coverage = Coverage(distance);
            if (coverage > 0.0F) {
                Blend(x, y, paint(px, py, distance), coverage);
            }
        }
    }
}

// Opacity is full `blur` pixels inside the outline, half on it and zero `blur` pixels outside, so
// `blur` must be above 0.
void Canvas::Shadow(const Shape& shape, float dx, float dy, float blur, float opacity) {
    const Shape moved = Translate(shape, dx, dy);
    for (int y = 0; y < _height; ++y) {
        for (int x = 0; x < _width; ++x) {
            const float distance = moved(static_cast<float>(x) + 0.5F, static_cast<float>(y) + 0.5F);
            Blend(x, y, Colour{0, 0, 0, opacity}, 1.0F - SmoothStep(-blur, blur, distance));
        }
    }
}

void Canvas::Bevel(const Shape& shape, float width, float strength) {
    constexpr float step = 0.5F;
    const float lightX = -0.70710678F;
    const float lightY = -0.70710678F;
    Fill(shape, [&](float x, float y, float distance) {
        const float depth = -distance;
        if (depth >= width) {
            return Colour{0, 0, 0, 0};
        }
        // Central differences of the distance give the outward normal. The floor on the length
        // avoids dividing by zero where the distance is flat.
        const float nx = shape(x + step, y) - shape(x - step, y);
        const float ny = shape(x, y + step) - shape(x, y - step);
        const float length = std::max(std::hypot(nx, ny), 1e-6F);
        const float facing = (nx * lightX + ny * lightY) / length;
        // Depth is negative on the outer half of edge pixels, hence the max. With width 4, depth 1
        // gives 0.75, squared to 0.5625.
        const float falloff = 1.0F - std::max(depth, 0.0F) / width;
        const float amount = facing * falloff * falloff * strength;
        return amount >= 0.0F ? Colour{1, 1, 1, amount} : Colour{0, 0, 0, -amount};
    });
}

Colour Canvas::At(int x, int y) const {
    const Colour& p = _pixels[static_cast<std::size_t>(y) * _width + x];
    // An empty pixel has no colour to recover, and dividing by its alpha would be a division by
    // zero.
    if (p.a <= 0.0F) {
        return {0, 0, 0, 0};
    }
    return {p.r / p.a, p.g / p.a, p.b / p.a, p.a};
}

bool Canvas::SavePng(const std::string& path) const {
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(_width) * _height * 4);
    std::size_t at = 0;
    for (int y = 0; y < _height; ++y) {
        for (int x = 0; x < _width; ++x) {
            const Colour c = At(x, y);
            for (const float channel : {c.r, c.g, c.b, c.a}) {
                bytes[at++] = ToByte(channel);
            }
        }
    }
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(_width);
    image.height = static_cast<png_uint_32>(_height);
    image.format = PNG_FORMAT_RGBA; // straight (not premultiplied) alpha, 8 bits a channel
    // A row stride of 0 tells libpng that the rows are tightly packed, as the loop above writes
    // them.
    if (png_image_write_to_file(&image, path.c_str(), 0, bytes.data(), 0, nullptr) == 0) {
        std::fprintf(stderr, "dominoes_assetgen: cannot write %s: %s\n", path.c_str(), image.message);
        png_image_free(&image);
        return false;
    }
    return true;
}

} // namespace AssetGen
