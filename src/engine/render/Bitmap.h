#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <vector>

#include "engine/core/Geometry.h"

struct Pixel {
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
    uint8_t a = 0;

    friend bool operator==(Pixel, Pixel) = default;
};

/// Pixels in memory, top row first, with straight alpha.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;

    Bitmap() = default;
    /// Made beside the comparisons, which are optimised in every build: each frame read back from the window is one.
    Bitmap(int width, int height, Pixel fill = {});

    Pixel& At(int x, int y) { return pixels[static_cast<size_t>(y) * width + x]; }
    const Pixel& At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }

    /// Fails when the file cannot be written.
    void SavePng(const std::filesystem::path& file) const;
};

/// How two frames of the same size differ: the largest difference of one colour channel, and how many pixels, and
/// the whole pixels that hold them together, differ in some colour channel by more than the given bound.
struct FramesApart {
    int largestDifference = 0;
    int pixels = 0;
    Rect box;
};

/// The three figures of `FramesApart` in one pass over the frames.
FramesApart CompareFrames(const Bitmap& one, const Bitmap& other, int byMoreThan);
/// The largest difference of one colour channel between two frames of the same size.
int LargestDifference(const Bitmap& one, const Bitmap& other);
/// How many pixels of two frames of the same size differ in some colour channel by more than `byMoreThan`.
int PixelsApart(const Bitmap& one, const Bitmap& other, int byMoreThan);
/// The whole pixels, together, of two frames of the same size that differ in some colour channel by more than
/// `byMoreThan`: empty when none do.
Rect BoxApart(const Bitmap& one, const Bitmap& other, int byMoreThan);
