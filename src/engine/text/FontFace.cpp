/*
 * Opens a font file for two jobs: shaping text into glyphs with HarfBuzz and drawing single glyphs
 * with FreeType. Open refuses a file whose tables are cut short. Shape appends glyph ids with
 * advances and offsets in ems, independent of size; Rasterise takes such an id with a size in
 * pixels. Each drawing call borrows a Rasteriser from a pool behind a lock, so calls on several
 * threads don't share FreeType state.
 */
#include "engine/text/FontFace.h"

#include <freetype/freetype.h>
#include <freetype/ftglyph.h>
#include <freetype/ftstroke.h>
#include <hb.h>

#include <fmt/format.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <utility>

#include "engine/core/FrameCosts.h"

namespace {

constexpr std::uint32_t kCollectionTag = 0x74746366;                                         // "ttcf"
constexpr std::uint32_t kSfntTags[] = {0x00010000, 0x4f54544f, 0x74727565, kCollectionTag};  // TrueType, "OTTO", "true"
// Face offsets of four bytes each follow this header.
constexpr int kCollectionHeaderBytes = 12;
/// A face's index holds its place in a collection in its lower half, and a variable font's named instance above it.
constexpr int kFaceInCollection = 0xFFFF;
constexpr int kTableDirectoryBytes = 12;
constexpr int kTableRecordBytes = 16;

/// The big-endian number of `Bytes` bytes at `offset` of the file; nothing when the file ends first.
template <int Bytes>
std::optional<std::uint32_t> ReadNumber(std::ifstream& file, std::uint64_t offset) {
    unsigned char bytes[Bytes];
    // After a failed read the stream stays failed, so later reads through it give nothing as well.
    if (!file.seekg(static_cast<std::streamoff>(offset)) || !file.read(reinterpret_cast<char*>(bytes), Bytes))
        return std::nullopt;
    std::uint32_t number = 0;
    // The first byte ends up highest: 0x01, 0x02 gives 0x0102, or 258.
    for (const unsigned char byte : bytes) number = number << 8 | byte;
    return number;
}

/// Whether every table that the directory of a TrueType or OpenType face lists lies within the file. FreeType reads
/// most tables only when they are first needed, so a file cut short still opens, and then draws nothing of what was
/// cut.
bool TablesAreWhole(const std::string& path, int index) {
    std::error_code error;
    // With the error code a missing file is reported below instead of thrown.
    const std::uint64_t size = std::filesystem::file_size(path, error);
    std::ifstream file(path, std::ios::binary);
    if (error || !file) return false;
    const std::optional<std::uint32_t> tag = ReadNumber<4>(file, 0);
    // Other kinds of font are FreeType's alone to judge.
    if (tag && std::ranges::find(kSfntTags, *tag) == std::end(kSfntTags)) return true;
    std::optional<std::uint32_t> directory = 0;
    // A single face has its directory at the start of the file; a collection lists where each one
    // is. Index 0x10001 is masked to face 1, whose offset is read at 12 + 4 = 16.
    if (tag == kCollectionTag)
        directory =
            ReadNumber<4>(file, kCollectionHeaderBytes + 4 * static_cast<std::uint64_t>(index & kFaceInCollection));
    // The table count follows the four-byte tag. A file too short even for a tag also ends here,
    // as this read fails too.
    const auto tables = directory ? ReadNumber<2>(file, *directory + 4) : std::nullopt;
    if (!tables) return false;
    for (std::uint32_t table = 0; table < *tables; ++table) {
        // With the directory at 0, table 3 has its record at 12 + 3 * 16 = 60, its offset at 68
        // and its length at 72.
        const std::uint64_t record = *directory + kTableDirectoryBytes + table * kTableRecordBytes;
        const auto offset = ReadNumber<4>(file, record + 8);
        const auto length = ReadNumber<4>(file, record + 12);
        // Summed in 64 bits, because in 32 bits an offset of 0xFFFFFFF0 and a length of 0x20 would
        // wrap round to 0x10 and seem to fit.
        if (!offset || !length || std::uint64_t{*offset} + *length > size) return false;
    }
    return true;
}

// The scale given to HarfBuzz, whose positions are whole numbers: an advance of 2048 is half an
// em.
constexpr float kUnitsPerEm = 4096;
/// FreeType counts in 64ths of a pixel.
constexpr float kSubpixels = 64;
constexpr Pixel kClearWhite{255, 255, 255, 0};

// Replaces the glyph with its outer border, filled, so it comes out thicker all round by `pixels`.
// If the stroker can't be made, the glyph stays as it was.
void Grow(FT_Library library, FT_Glyph& glyph, float pixels) {
    FT_Stroker stroker = nullptr;
    if (FT_Stroker_New(library, &stroker) != 0) return;
    FT_Stroker_Set(stroker, std::lround(pixels * kSubpixels), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
    // False picks the outside border; true frees the old glyph once the new one has taken its
    // place.
    FT_Glyph_StrokeBorder(&glyph, stroker, false, true);
    FT_Stroker_Done(stroker);
}

/// Leaves a clear pixel all round, so that the edges stay smooth between pixels.
GlyphBitmap CopyCoverage(const FT_BitmapGlyphRec& glyph) {
    const int width = static_cast<int>(glyph.bitmap.width);
    const int height = static_cast<int>(glyph.bitmap.rows);
    // The offset is the lower left corner, with y upwards. A glyph 12 rows high whose top is 10
    // above the baseline reaches 2 below it, and the clear pixel makes that -3. An empty glyph,
    // such as a space, becomes a clear 2 by 2 bitmap.
    GlyphBitmap copy{Bitmap(width + 2, height + 2, kClearWhite), {glyph.left - 1.f, glyph.top - height - 1.f}};
    for (int y = 0; y < height; ++y) {
        Pixel* row = &copy.bitmap.At(1, y + 1);
        // Rows are `pitch` bytes apart, which may be more than the width. Only alpha is written;
        // the colour stays white, even at the edges.
        for (int x = 0; x < width; ++x) row[x].a = glyph.bitmap.buffer[y * glyph.bitmap.pitch + x];
    }
    return copy;
}

}  // namespace

// A FreeType library with one face of its own. Neither may be used by two threads at once, so
// whoever draws holds a whole Rasteriser.
class FontFace::Rasteriser {
public:
    static std::unique_ptr<Rasteriser> Open(const std::string& file, int index) {
        auto rasteriser = std::make_unique<Rasteriser>();
        // When the face fails to open, the destructor still closes the library.
        if (FT_Init_FreeType(&rasteriser->library_) != 0 ||
            FT_New_Face(rasteriser->library_, file.c_str(), index, &rasteriser->face_) != 0)
            return nullptr;
        return rasteriser;
    }

    Rasteriser() = default;
    Rasteriser(const Rasteriser&) = delete;
    Rasteriser& operator=(const Rasteriser&) = delete;
    ~Rasteriser() {
        // The face goes first, since closing the library would release it too.
        if (face_) FT_Done_Face(face_);
        if (library_) FT_Done_FreeType(library_);
    }

    GlyphBitmap Rasterise(unsigned id, float size, float outline) {
        // Any failure below returns this single clear pixel, so callers get a usable bitmap in
        // every case.
        GlyphBitmap result{Bitmap(1, 1, kClearWhite)};
        FT_Glyph glyph = nullptr;
        // Sizes are in 64ths, so 16.5 becomes 1056. Zero resolution means 72 dots an inch, where a
        // point is a pixel. Embedded bitmaps are refused because only an outline can be grown.
        if (FT_Set_Char_Size(face_, 0, std::lround(size * kSubpixels), 0, 0) != 0 ||
            FT_Load_Glyph(face_, id, FT_LOAD_NO_BITMAP | FT_LOAD_NO_HINTING) != 0 ||
            FT_Get_Glyph(face_->glyph, &glyph) != 0)
            return result;
        if (outline > 0) Grow(library_, glyph, outline);
        // On success the outline glyph is freed and `glyph` points to the bitmap one; on failure
        // it is left alone. Either way exactly one glyph remains to be released below.
        if (FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, true) == 0)
            result = CopyCoverage(*reinterpret_cast<FT_BitmapGlyph>(glyph));
        FT_Done_Glyph(glyph);
        return result;
    }

private:
    FT_Library library_ = nullptr;
    FT_Face face_ = nullptr;
};

FontFace::FontFace(FT_FaceRec_* face, hb_font_t* font, std::string file, int index)
    : face_(face), font_(font), file_(std::move(file)), index_(index) {}

std::unique_ptr<FontFace> FontFace::Open(FT_Library library, const std::string& file, int index) {
    FT_Face face = nullptr;
    // The tables are checked first, as FreeType would open a shortened file without complaint.
    if (!TablesAreWhole(file, index) || FT_New_Face(library, file.c_str(), index, &face) != 0) return nullptr;
    hb_blob_t* blob = hb_blob_create_from_file(file.c_str());
    hb_face_t* tables = hb_face_create(blob, index);
    hb_font_t* font = hb_font_create(tables);
    // Gives up only this function's references; the font keeps the face alive, and the face keeps
    // the blob.
    hb_face_destroy(tables);
    hb_blob_destroy(blob);
    hb_font_set_scale(font, kUnitsPerEm, kUnitsPerEm);
    return std::unique_ptr<FontFace>(new FontFace(face, font, file, index));
}

FontFace::~FontFace() {
    hb_font_destroy(font_);
    // The library passed to Open must still be open at this point.
    FT_Done_Face(face_);
}

bool FontFace::Has(char32_t character) const {
    // Index 0 is the glyph for missing characters.
    return FT_Get_Char_Index(face_, character) != 0;
}

void FontFace::Shape(std::u32string_view text, int begin, int end, std::vector<ShapedGlyph>& glyphs) {
    const FrameCosts::Section cost("shaping text");
    const std::unique_ptr<hb_buffer_t, void (*)(hb_buffer_t*)> buffer(hb_buffer_create(), hb_buffer_destroy);
    // HarfBuzz gets the whole text, so it can see the letters around the range. Clusters therefore
    // count from the start of the text: with `begin` at 5, the first glyph's cluster is 5, not 0.
    hb_buffer_add_utf32(buffer.get(), reinterpret_cast<const uint32_t*>(text.data()), static_cast<int>(text.size()),
                        begin, end - begin);
    hb_buffer_set_direction(buffer.get(), HB_DIRECTION_LTR);
    // Fills in the script and language, and keeps the direction set above.
    hb_buffer_guess_segment_properties(buffer.get());
    // Without ligatures every letter can be coloured, typed out and stepped over on its own.
    const hb_feature_t noLigatures{HB_TAG('l', 'i', 'g', 'a'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END};
    hb_shape(font_, buffer.get(), &noLigatures, 1);

    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer.get(), &count);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer.get(), nullptr);
    for (unsigned i = 0; i < count; ++i) {
        const Vec2 offset{positions[i].x_offset / kUnitsPerEm, positions[i].y_offset / kUnitsPerEm};
        // After shaping, `codepoint` holds a glyph id of this face, not a character. Glyphs are
        // added behind those already in the list.
        glyphs.push_back({this, infos[i].codepoint, static_cast<int>(infos[i].cluster),
                          positions[i].x_advance / kUnitsPerEm, offset});
    }
}

GlyphBitmap FontFace::Rasterise(unsigned id, float size, float outline, std::string& error) {
    std::unique_ptr<Rasteriser> rasteriser = Borrow();
    if (!rasteriser) {
        // The exchange lets just the first failing call fill in `error`; later ones, on any
        // thread, return the clear pixel silently.
        if (!openFailed_.exchange(true)) error = fmt::format("Cannot open the font {} again to draw its glyphs", file_);
        return {Bitmap(1, 1, kClearWhite)};
    }
    GlyphBitmap glyph = rasteriser->Rasterise(id, size, outline);
    GiveBack(std::move(rasteriser));
    return glyph;
}

std::unique_ptr<FontFace::Rasteriser> FontFace::Borrow() {
    {
        const std::scoped_lock locked(lock_);
        if (!idle_.empty()) {
            std::unique_ptr<Rasteriser> rasteriser = std::move(idle_.back());
            idle_.pop_back();
            return rasteriser;
        }
    }
    // Opened outside the lock, so that reading the file doesn't hold up other threads.
    return Rasteriser::Open(file_, index_);
}

void FontFace::GiveBack(std::unique_ptr<Rasteriser> rasteriser) {
    const std::scoped_lock locked(lock_);
    // A new Rasteriser is opened only when none is idle, so the pool grows no larger than the
    // greatest number in use at once.
    idle_.push_back(std::move(rasteriser));
}
