#include "engine/render/Bitmap.h"

#include <SDL_image.h>

#include <algorithm>
#include <cstring>
#include <optional>

#include "engine/core/Log.h"
#include "engine/render/Surface.h"

namespace {

/// The largest difference of one colour channel between two pixels.
int Difference(const Pixel& one, const Pixel& other) {
    return std::max({std::abs(one.r - other.r), std::abs(one.g - other.g), std::abs(one.b - other.b)});
}

/// Calls `apart(x, y, difference)` for each pixel that differs in some colour channel, row by row. A frame drawn
/// twice differs in few rows, if any, so a row is first compared whole and read pixel by pixel only when it differs.
template <typename Apart>
void ForEachPixelApart(const Bitmap& one, const Bitmap& other, Apart apart) {
    // A frame without pixels has no memory to compare, not even rows of none.
    if (one.pixels.empty()) return;
    const size_t rowBytes = static_cast<size_t>(one.width) * sizeof(Pixel);
    for (int y = 0; y < one.height; ++y) {
        const Pixel* oneRow = one.pixels.data() + static_cast<size_t>(y) * one.width;
        const Pixel* otherRow = other.pixels.data() + static_cast<size_t>(y) * other.width;
        if (std::memcmp(oneRow, otherRow, rowBytes) == 0) continue;
        for (int x = 0; x < one.width; ++x) {
            const int difference = Difference(oneRow[x], otherRow[x]);
            if (difference > 0) apart(x, y, difference);
        }
    }
}

}  // namespace

Bitmap::Bitmap(int width, int height, Pixel fill)
    : width(width), height(height), pixels(static_cast<size_t>(width) * height, fill) {}

void Bitmap::SavePng(const std::filesystem::path& file) const {
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(pixels.data()), width, height, 32,
                                                             width * sizeof(Pixel), SDL_PIXELFORMAT_RGBA32));
    if (!surface || IMG_SavePNG(surface.get(), file.c_str()) != 0)
        Fail("Cannot write {}: {}", file.string(), SDL_GetError());
}

FramesApart CompareFrames(const Bitmap& one, const Bitmap& other, int byMoreThan) {
    FramesApart apart;
    std::optional<Rect> box;
    ForEachPixelApart(one, other, [&](int x, int y, int difference) {
        apart.largestDifference = std::max(apart.largestDifference, difference);
        if (difference <= byMoreThan) return;
        ++apart.pixels;
        const Rect pixel{{1.f * x, 1.f * y}, {x + 1.f, y + 1.f}};
        box = box ? box->Including(pixel.min).Including(pixel.max) : pixel;
    });
    apart.box = box.value_or(Rect{});
    return apart;
}

int LargestDifference(const Bitmap& one, const Bitmap& other) {
    int largest = 0;
    ForEachPixelApart(one, other, [&](int, int, int difference) { largest = std::max(largest, difference); });
    return largest;
}

int PixelsApart(const Bitmap& one, const Bitmap& other, int byMoreThan) {
    return CompareFrames(one, other, byMoreThan).pixels;
}

Rect BoxApart(const Bitmap& one, const Bitmap& other, int byMoreThan) {
    return CompareFrames(one, other, byMoreThan).box;
}
