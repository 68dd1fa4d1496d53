#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/render/Bitmap.h"

struct FT_FaceRec_;
struct FT_LibraryRec_;
struct hb_font_t;
class FontFace;

/// Lengths are in multiples of the font size.
struct ShapedGlyph {
    FontFace* face;
    unsigned id;
    /// The index of the first character it stands for.
    int character;
    float advance;
    Vec2 offset;
};

struct GlyphBitmap {
    Bitmap bitmap;
    /// From the pen to the bitmap's lower-left corner, in pixels.
    Vec2 lowerLeft;
};

/// One face of a font file.
class FontFace {
public:
    /// Null when the file is no font.
    static std::unique_ptr<FontFace> Open(FT_LibraryRec_* library, const std::string& file, int index);

    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;
    ~FontFace();

    bool Has(char32_t character) const;
    /// Appends the glyphs for the characters of `text` from `begin` up to `end`.
    void Shape(std::u32string_view text, int begin, int end, std::vector<ShapedGlyph>& glyphs);
    /// The glyph in white, grown by `outline` all round; both lengths are in pixels. Several threads may rasterise
    /// glyphs of one face at once. Where the face cannot be opened again for it, the glyph is blank, and the first
    /// time `error` says why, for the caller to log.
    GlyphBitmap Rasterise(unsigned glyph, float size, float outline, std::string& error);

private:
    /// The same face, opened again with a library of its own: a FreeType face serves one thread at a time.
    class Rasteriser;

    FontFace(FT_FaceRec_* face, hb_font_t* font, std::string file, int index);
    /// One that no other thread is using; null when the file can no longer be opened.
    std::unique_ptr<Rasteriser> Borrow();
    void GiveBack(std::unique_ptr<Rasteriser> rasteriser);

    FT_FaceRec_* face_;
    hb_font_t* font_;
    std::string file_;
    int index_;
    std::mutex lock_;
    /// Opened as threads came to need them, and kept for the next frame's glyphs: as many as glyphs of the face were
    /// ever rasterised at once, which is at most the threads that rasterise together.
    std::vector<std::unique_ptr<Rasteriser>> idle_;
    /// So that a face that cannot be opened again is reported once, not for every glyph.
    std::atomic<bool> openFailed_ = false;
};
