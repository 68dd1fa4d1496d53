#include "engine/render/Bitmap.h"

#include <SDL_image.h>

#include <optional>

#include "engine/core/Log.h"
#include "engine/render/Surface.h"

namespace {

/// The largest difference of one colour channel between two pixels.
int Difference(const Pixel& one, const Pixel& other) {
    return std::max({std::abs(one.r - other.r), std::abs(one.g - other.g), std::abs(one.b - other.b)});
}

}  // namespace

void Bitmap::SavePng(const std::filesystem::path& file) const {
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(pixels.data()), width, height, 32,
                                                             width * sizeof(Pixel), SDL_PIXELFORMAT_RGBA32));
    if (!surface || IMG_SavePNG(surface.get(), file.c_str()) != 0)
        Fail("Cannot write {}: {}", file.string(), SDL_GetError());
}

int LargestDifference(const Bitmap& one, const Bitmap& other) {
    int largest = 0;
    for (size_t pixel = 0; pixel < one.pixels.size(); ++pixel)
        largest = std::max(largest, Difference(one.pixels[pixel], other.pixels[pixel]));
    return largest;
}

int PixelsApart(const Bitmap& one, const Bitmap& other, int byMoreThan) {
    int count = 0;
    for (size_t pixel = 0; pixel < one.pixels.size(); ++pixel)
        count += Difference(one.pixels[pixel], other.pixels[pixel]) > byMoreThan;
    return count;
}

Rect BoxApart(const Bitmap& one, const Bitmap& other, int byMoreThan) {
    std::optional<Rect> box;
    for (int y = 0; y < one.height; ++y) {
        for (int x = 0; x < one.width; ++x) {
            if (Difference(one.At(x, y), other.At(x, y)) <= byMoreThan) continue;
            const Rect pixel{{1.f * x, 1.f * y}, {x + 1.f, y + 1.f}};
            box = box ? box->Including(pixel.min).Including(pixel.max) : pixel;
        }
    }
    return box.value_or(Rect{});
}
