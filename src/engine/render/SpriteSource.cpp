/*
 * Reads SVG and PNG files into sources that give their pixels at any size. An SVG has its icons
 * expanded on loading and is kept as text, which each rasterisation wraps in a root of the wanted
 * size and parses again; a PNG is kept decoded and is stretched. Loading reports trouble through
 * `Fail`, while rasterising puts it in `error` and returns a bitmap all the same.
 */
#include "engine/render/SpriteSource.h"

#include <SDL_image.h>

#include <cstring>
#include <pugixml.hpp>
#include <sstream>

#include "engine/core/Assets.h"
#include "engine/core/Log.h"
#include "engine/render/Surface.h"

namespace {

/// The side of the square in which the glyphs of the icon set are drawn.
constexpr float kIconGrid = 512;
/// Each band of a picture is parsed anew, which for the richest art takes about as long as rasterising this many of
/// its pixels, so a band is only worth at least that many.
constexpr int kPixelsPerBand = 128 * 256;
constexpr int kMostBands = 8;

// Null passes through as null, so a caller can check once for a failure of either loading or
// converting.
Surface ToRgba(const Surface& surface) {
    return Surface(surface ? SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0) : nullptr);
}

/// `surface` holds RGBA pixels; rows from `top` on are copied.
Bitmap CopyPixels(const SDL_Surface& surface, int width, int height, int top = 0) {
    Bitmap bitmap(width, height);
    // Copies no more rows or columns than both sides hold.
    for (int y = 0; y < std::min(height, surface.h - top); ++y) {
        // Rows go one at a time because the surface's pitch may be wider than its pixels.
        std::memcpy(&bitmap.At(0, y), static_cast<const char*>(surface.pixels) + (top + y) * surface.pitch,
                    std::min(width, surface.w) * sizeof(Pixel));
    }
    return bitmap;
}

// Numbers are parted by white space: a comma between them fails, and anything after the last one
// wanted is ignored.
template <size_t Count>
std::array<float, Count> ReadNumbers(pugi::xml_attribute attribute) {
    std::array<float, Count> numbers{};
    std::istringstream text(attribute.value());
    for (float& number : numbers) {
        if (!(text >> number)) Fail("{} needs {} numbers", attribute.name(), Count);
    }
    return numbers;
}

// The node returned belongs to `document`, which must outlive it.
pugi::xml_node ReadSvg(pugi::xml_document& document, const std::filesystem::path& file) {
    if (const auto result = document.load_file(file.c_str()); !result) Fail("{}", result.description());
    if (!document.child("svg")) Fail("there is no <svg> element");
    return document.child("svg");
}

/// Turns an `<icon>` element into a group that draws the glyph's outline and, over it, the glyph.
void ExpandIcon(pugi::xml_node icon) {
    const std::string name = icon.attribute("name").value();
    const auto file = Assets::Find("art/icon/" + name + ".svg");
    if (!file) Fail("there is no icon \"{}\"", name);
    pugi::xml_document document;
    const pugi::xml_node glyph = ReadSvg(document, *file);

    const float scale = icon.attribute("size").as_float(kIconGrid) / kIconGrid;
    const std::string placement = fmt::format("translate({} {}) scale({})", icon.attribute("x").as_float(),
                                              icon.attribute("y").as_float(), scale);
    const auto addLayer = [&](const char* fill, const char* stroke) {
        pugi::xml_node layer = icon.append_child("g");
        layer.append_attribute("transform") = placement.c_str();
        layer.append_attribute("fill") = fill;
        layer.append_attribute("stroke") = stroke;
        // The group's scale shrinks the stroke as well, so the width is divided by it to stay in
        // the picture's units: at size 48 the scale is 0.09375, and a width of 3 is written as 32.
        // Undeclared, the width is a twelfth of the icon's size, here 4.
        layer.append_attribute("stroke-width") =
            icon.attribute("stroke-width").as_float(kIconGrid * scale / 12) / scale;
        layer.append_attribute("stroke-linejoin") = "round";
        // Copied, because the glyph's own document is gone when this method returns.
        for (const pugi::xml_node shape : glyph) layer.append_copy(shape);
    };
    if (const auto stroke = icon.attribute("stroke")) addLayer(stroke.value(), stroke.value());
    addLayer(icon.attribute("fill").as_string("#fff"), "none");
    // The new name also ends the caller's loop, which searches until no `icon` element is left.
    icon.set_name("g");
}

// Holds only numbers and text once built; `RasteriseRows` works on its own locals, so bands can be
// drawn at the same time.
class SvgSource : public SpriteSource {
public:
    explicit SvgSource(const std::filesystem::path& file) {
        pugi::xml_document document;
        pugi::xml_node root = ReadSvg(document, file);
        ReadMeasures(root);
        // Each search starts again from the root, since expanding changes the tree; icons inside a
        // copied glyph are thus expanded in their turn.
        while (auto icon = root.find_node([](pugi::xml_node node) { return node.name() == std::string_view("icon"); }))
            ExpandIcon(icon);

        // The root stays as a group, for the styles it hands down; each rasterisation wraps it in a root of its size.
        root.set_name("g");
        std::ostringstream body;
        root.print(body, "", pugi::format_raw);
        body_ = body.str();
    }

    Bitmap RasteriseRows(int width, int height, int top, int rows, std::string& error) const override {
        // The band's view is the slice of the whole view that its rows cover, at the whole picture's scale.
        const float unitsPerRow = view_[3] / static_cast<float>(height);
        // With a view 100 units high over 400 rows, a row is 0.25 units, so 100 rows from row 200
        // on show the 25 units from y 50. The aspect ratio is not preserved, so that the view
        // fills the band exactly.
        const std::string svg =
            fmt::format(R"(<svg width="{}" height="{}" viewBox="{} {} {} {}" preserveAspectRatio="none">{}</svg>)",
                        width, rows, view_[0], view_[1] + top * unitsPerRow, view_[2], rows * unitsPerRow, body_);
        // The stream reads `svg` in place, so the text must live until the stream is closed.
        SDL_RWops* stream = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
        const Surface surface(IMG_LoadSVG_RW(stream));
        // The loader leaves the stream open, so it is closed here whether or not loading worked.
        SDL_RWclose(stream);
        if (surface) return CopyPixels(*surface, width, rows);
        error = SDL_GetError();
        return Bitmap(width, rows);
    }

    // A picture of 256 by 256 gets 2 bands, and one of 1024 by 512 would get 16 but is held to 8.
    // There are never more bands than rows, and `height` must be at least 1 for the limits of the
    // clamp to be in order.
    int BandsFor(int width, int height) const override {
        return std::clamp(width * height / kPixelsPerBand, 1, std::min(kMostBands, height));
    }

private:
    void ReadMeasures(pugi::xml_node root) {
        if (const auto view = root.attribute("viewBox")) view_ = ReadNumbers<4>(view);
        // A missing width or height is taken from the view box, so a view box of "0 0 24 24" alone
        // gives 24 by 24.
        size = {root.attribute("width").as_float(view_[2]), root.attribute("height").as_float(view_[3])};
        // Put as a negation so that a NaN fails too.
        if (!(size.x > 0 && size.y > 0)) Fail("it has no size");
        // Without a usable view box, one unit of the drawing is one unit of the size.
        if (view_[2] <= 0 || view_[3] <= 0) view_ = {0, 0, size.x, size.y};

        soft = root.attribute("data-soft").as_bool();
        pivot = size / 2;
        if (const auto declared = root.attribute("data-pivot")) {
            const auto [x, y] = ReadNumbers<2>(declared);
            pivot = {x, y};
        }
        if (const auto declared = root.attribute("data-slice")) {
            const auto [left, top, right, bottom] = ReadNumbers<4>(declared);
            // Opposite borders may meet but not overlap.
            if (std::min({left, top, right, bottom}) < 0 || left + right > size.x || top + bottom > size.y)
                Fail("its slice borders do not fit inside it");
            slice = {left, top, right, bottom};
        }
    }

    std::array<float, 4> view_{};
    std::string body_;
};

class PngSource : public SpriteSource {
public:
    // Converted to RGBA at once, because `CopyPixels` expects it and SDL's linear stretch needs
    // both surfaces in one 32-bit format.
    explicit PngSource(const std::filesystem::path& file) : pixels_(ToRgba(Surface(IMG_Load(file.c_str())))) {
        if (!pixels_) Fail("{}", SDL_GetError());
        size = {static_cast<float>(pixels_->w), static_cast<float>(pixels_->h)};
        pivot = size / 2;
    }

    Bitmap RasteriseRows(int width, int height, int top, int rows, std::string& error) const override {
        // The whole picture is stretched even for a few rows, which are then copied from `top` on.
        const Surface scaled(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32));
        if (scaled && SDL_SoftStretchLinear(pixels_.get(), nullptr, scaled.get(), nullptr) == 0)
            return CopyPixels(*scaled, width, rows, top);
        error = SDL_GetError();
        return Bitmap(width, rows);
    }

    /// Stretching is quick, and a band would stretch the whole picture.
    int BandsFor(int, int) const override { return 1; }

private:
    Surface pixels_;
};

}  // namespace

// Draws all rows as a single band and logs what `RasteriseRows` only reports.
Bitmap SpriteSource::Rasterise(int width, int height) const {
    std::string error;
    Bitmap bitmap = RasteriseRows(width, height, 0, height, error);
    if (!error.empty()) Log::Error("Cannot draw the sprite \"{}\": {}", name, error);
    return bitmap;
}

std::unique_ptr<SpriteSource> SpriteSource::Load(std::string name, const std::filesystem::path& file) {
    std::unique_ptr<SpriteSource> source;
    // Only a lower-case ".png" is read as a PNG; any other extension goes to the SVG parser.
    if (file.extension() == ".png") {
        source = std::make_unique<PngSource>(file);
    } else {
        source = std::make_unique<SvgSource>(file);
    }
    // Set after construction, so messages from the constructors cannot include the name.
    source->name = std::move(name);
    return source;
}
