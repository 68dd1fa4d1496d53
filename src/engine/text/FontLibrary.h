#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/text/FontFace.h"

struct _FcConfig;
struct _FcPattern;

/// The fonts installed on this machine. A face is opened when it is first asked for and then kept.
class FontLibrary {
public:
    static FontLibrary& Installed();

    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;
    ~FontLibrary();

    /// A face that the system lists but that cannot be opened.
    struct DamagedFace {
        std::string name;
        std::string file;
    };

    /// The face with that PostScript name; null when it is not installed or is damaged.
    FontFace* Named(std::string_view name);
    /// Some face that has the character; null when none has.
    FontFace* Covering(char32_t character);
    /// The faces asked for by name that were found damaged, in the order asked. They stay so while the game runs.
    const std::vector<DamagedFace>& Damaged() const { return damaged_; }

private:
    FontLibrary();

    /// The first installed face that `wanted` accepts.
    template <class Predicate>
    FontFace* First(Predicate wanted);
    FontFace* Open(const _FcPattern* font);
    /// The file of the first face listed under that PostScript name; empty when none is.
    std::string FileNamed(std::string_view name) const;

    _FcConfig* config_;
    FT_LibraryRec_* freeType_ = nullptr;
    std::map<const _FcPattern*, std::unique_ptr<FontFace>> faces_;
    std::map<std::string, FontFace*, std::less<>> byName_;
    std::map<char32_t, FontFace*> byCharacter_;
    std::vector<DamagedFace> damaged_;
};
