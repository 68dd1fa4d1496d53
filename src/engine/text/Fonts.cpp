/*
 * Picks a face for a character by trying a fixed order of named faces, then whatever installed
 * font covers it. The faces live in the shared `FontLibrary`; an object here holds only the name
 * of the CJK face for its language and a revision. `Label` compares that revision to know when to
 * shape again.
 */
#include "engine/text/Fonts.h"

#include "engine/scene/Scene.h"
#include "engine/text/FontLibrary.h"

namespace {

constexpr std::string_view kDisplayFace = "Dosis-ExtraBold";
constexpr std::string_view kBodyFace = "Dosis-Bold";
constexpr std::string_view kPlainFace = "NotoSans-Bold";
constexpr std::string_view kThaiFace = "NotoSansThai-Bold";
constexpr std::string_view kSymbolFace = "NotoSansSymbols2-Regular";

constexpr std::string_view kCjkFaces[] = {"NotoSansCJKkr-Bold", "NotoSansCJKjp-Bold", "NotoSansCJKtc-Bold",
                                          "NotoSansCJKsc-Bold"};

std::string_view CjkFaceOf(std::string_view language) {
    if (language == "ja") return kCjkFaces[1];
    if (language == "zh_cht") return kCjkFaces[2];
    if (language == "zh_chs") return kCjkFaces[3];
    return kCjkFaces[0];
}

}  // namespace

Fonts& Fonts::Current() {
    return Scene::Current().Service<Fonts>();
}

void Fonts::OpenEveryFace() {
    FontLibrary& library = FontLibrary::Installed();
    for (const std::string_view name : {kDisplayFace, kBodyFace, kPlainFace, kThaiFace, kSymbolFace})
        library.Named(name);
    for (const std::string_view name : kCjkFaces) library.Named(name);
}

void Fonts::SetLanguage(std::string_view code) {
    // The revision moves only when the face does: going from "ko" to a code that `CjkFaceOf` does
    // not list keeps the same face, and shaped text stays valid.
    if (std::exchange(cjkFace_, CjkFaceOf(code)) != CjkFaceOf(code)) ++revision_;
}

FontFace& Fonts::FaceFor(char32_t character, FontRole role) const {
    FontLibrary& library = FontLibrary::Installed();
    const std::string_view first = role == FontRole::Display ? kDisplayFace : kBodyFace;
    for (const std::string_view name : {first, kPlainFace, kThaiFace, cjkFace_, kSymbolFace}) {
        FontFace* face = library.Named(name);
        if (face && face->Has(character)) return *face;
    }
    if (FontFace* face = library.Covering(character)) return *face;
    if (character == U'?') Fail("No usable font is installed");
    // The face of "?" stands in; the test above keeps this call from repeating itself.
    return FaceFor(U'?', role);
}
