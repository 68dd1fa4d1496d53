/*
 * Finds installed fonts through fontconfig and opens them with FreeType. Both ways of asking, by
 * PostScript name and by character, walk the system's list through `First` and end in `Open`,
 * which keeps each face under its fontconfig pattern. The answers, null ones too, are cached per
 * name and per character, so a question asked again costs no search. The faces handed out belong
 * to the library and last as long as it does.
 */
#include "engine/text/FontLibrary.h"

#include <fontconfig/fontconfig.h>
#include <freetype/freetype.h>

#include "engine/core/Log.h"

namespace {

std::string_view TextOf(const FcPattern* font, const char* property) {
    FcChar8* text = nullptr;
    return FcPatternGetString(font, property, 0, &text) == FcResultMatch ? reinterpret_cast<const char*>(text) : "";
}

// Answers from fontconfig's own record, so no file is opened for a font that lacks the character.
// Bitmap-only fonts are refused, as is one without the outline property.
bool Covers(const FcPattern* font, char32_t character) {
    FcBool hasOutlines = false;
    FcCharSet* characters = nullptr;
    FcPatternGetBool(font, FC_OUTLINE, 0, &hasOutlines);
    return hasOutlines && FcPatternGetCharSet(font, FC_CHARSET, 0, &characters) == FcResultMatch &&
           FcCharSetHasChar(characters, character);
}

}  // namespace

FontLibrary& FontLibrary::Installed() {
    static FontLibrary library;
    return library;
}

FontLibrary::FontLibrary() : config_(FcInitLoadConfigAndFonts()) {
    if (!config_ || FT_Init_FreeType(&freeType_) != 0) Fail("Cannot read the system's fonts");
}

FontLibrary::~FontLibrary() {
    // Faces must be closed before the FreeType library they came from, and the members would only
    // be destroyed after this body.
    faces_.clear();
    FT_Done_FreeType(freeType_);
    FcConfigDestroy(config_);
}

template <class Predicate>
FontFace* FontLibrary::First(Predicate wanted) {
    const FcFontSet* fonts = FcConfigGetFonts(config_, FcSetSystem);
    for (int i = 0; fonts && i < fonts->nfont; ++i) {
        // A wanted font that will not open is passed over, so a later one can still answer.
        if (FontFace* face = wanted(fonts->fonts[i]) ? Open(fonts->fonts[i]) : nullptr) return face;
    }
    return nullptr;
}

FontFace* FontLibrary::Named(std::string_view name) {
    if (const auto known = byName_.find(name); known != byName_.end()) return known->second;
    FontFace* face = First([name](const FcPattern* font) { return TextOf(font, FC_POSTSCRIPT_NAME) == name; });
    if (face) return byName_[std::string(name)] = face;
    // The system's list of fonts is made when they are installed, so it still names a file damaged since.
    if (std::string file = FileNamed(name); !file.empty()) {
        Log::Error("The font {} in {} is damaged: install the package that holds that file again", name, file);
        damaged_.push_back({std::string(name), std::move(file)});
    } else {
        Log::Warning("The font {} is not installed; tools/setup.sh names its package", name);
    }
    // Remembering the null means that the log line and the `damaged_` entry come once per name.
    return byName_[std::string(name)] = nullptr;
}

std::string FontLibrary::FileNamed(std::string_view name) const {
    const FcFontSet* fonts = FcConfigGetFonts(config_, FcSetSystem);
    for (int i = 0; fonts && i < fonts->nfont; ++i) {
        if (TextOf(fonts->fonts[i], FC_POSTSCRIPT_NAME) == name) return std::string(TextOf(fonts->fonts[i], FC_FILE));
    }
    return {};
}

FontFace* FontLibrary::Covering(char32_t character) {
    const auto [entry, isNew] = byCharacter_.try_emplace(character);
    if (isNew) entry->second = First([character](const FcPattern* font) { return Covers(font, character); });
    return entry->second;
}

FontFace* FontLibrary::Open(const FcPattern* font) {
    std::unique_ptr<FontFace>& face = faces_[font];
    int index = 0;
    FcPatternGetInteger(font, FC_INDEX, 0, &index);
    if (!face) face = FontFace::Open(freeType_, std::string(TextOf(font, FC_FILE)), index);
    return face.get();
}
