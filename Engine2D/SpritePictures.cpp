// Picture sizes from PNG headers, cached by resource path.
#include "Engine2D/SpritePictures.h"

#include "Engine2D/Engine.h"
#include "Engine2D/Log.h"

#include <array>
#include <cstdint>
#include <fstream>
#include <map>
#include <stdexcept>

namespace Engine2D {

namespace {

// Answers size queries from a process-wide map, filling it on a miss by locating the file and
// reading its PNG header. Failures are cached as the placeholder size too, so a bad picture is
// neither searched for nor logged again until Clear. An override goes into the same map and
// therefore wins over the file.
std::map<std::string, Vector2, std::less<>>& Cache() {
    static std::map<std::string, Vector2, std::less<>> cache;
    return cache;
}

// Each byte is widened to unsigned before the shift, since a high byte shifted as int could reach
// the sign bit. Bytes 00 00 01 2C give 300.
std::uint32_t BigEndian(const unsigned char* bytes) {
    return (std::uint32_t{bytes[0]} << 24U) | (std::uint32_t{bytes[1]} << 16U) |
           (std::uint32_t{bytes[2]} << 8U) | std::uint32_t{bytes[3]};
}

std::optional<std::filesystem::path> Locate(std::string_view path) {
    try {
        return Engine::HasCurrent() ? Engine::Current().GetResources().FindPicture(path)
                                    : Resources().FindPicture(path);
    } catch (const std::runtime_error& e) {
        Log::Warning(std::string("Picture not found, drawing a placeholder: ") + e.what());
        return std::nullopt;
    }
}

} // namespace

// Needs just the first 24 bytes: signature (8), chunk length (4), "IHDR" (4), width (4), height
// (4). A shorter file fails the read, and `size` is left untouched on every failure.
bool SpritePictures::ReadPngSize(const std::string& file, Vector2& size) {
    static constexpr std::array<unsigned char, 8> signature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::array<unsigned char, 24> header{};
    std::ifstream in(file, std::ios::binary);
    if (!in.read(reinterpret_cast<char*>(header.data()), header.size())) {
        return false;
    }
    if (!std::equal(signature.begin(), signature.end(), header.begin()) ||
        std::string_view(reinterpret_cast<const char*>(&header[12]), 4) != "IHDR") {
        return false;
    }
    const std::uint32_t width = BigEndian(&header[16]);
    const std::uint32_t height = BigEndian(&header[20]);
    // A zero side counts as unreadable, so the caller falls back to the placeholder instead of a
    // sprite without extent.
    if (width == 0 || height == 0) {
        return false;
    }
    size = {static_cast<float>(width), static_cast<float>(height)};
    return true;
}

Vector2 SpritePictures::PixelSize(std::string_view path) {
    auto& cache = Cache();
    if (auto found = cache.find(path); found != cache.end()) {
        return found->second;
    }
    Vector2 size{PlaceholderPixels, PlaceholderPixels};
    if (auto file = Locate(path)) {
        if (!ReadPngSize(file->string(), size)) {
            Log::Warning("Picture is not a readable PNG, drawing a placeholder: " + file->string());
            size = {PlaceholderPixels, PlaceholderPixels};
        }
    }
    cache.emplace(std::string(path), size);
    return size;
}

void SpritePictures::SetPixelSize(std::string_view path, Vector2 pixels) {
    Cache()[std::string(path)] = pixels;
}

void SpritePictures::Clear() {
    Cache().clear();
}

} // namespace Engine2D
