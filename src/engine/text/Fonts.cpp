#include "engine/text/Fonts.h"

#include "engine/scene/Scene.h"
#include "engine/text/FontLibrary.h"

namespace {

constexpr std::string_view kDisplayFace = "Dosis-ExtraBold";
constexpr std::string_view kBodyFace = "Dosis-Bold";
constexpr std::string_view kPlainFace = "NotoSans-Bold";
constexpr std::string_view kThaiFace = "NotoSansThai-Bold";
constexpr std::string_view kSymbolFace = "NotoSansSymbols2-Regular";

std::string_view CjkFaceOf(std::string_view language) {
    if (language == "ja") return "NotoSansCJKjp-Bold";
    if (language == "zh_cht") return "NotoSansCJKtc-Bold";
    if (language == "zh_chs") return "NotoSansCJKsc-Bold";
    return "NotoSansCJKkr-Bold";
}

}  // namespace

Fonts& Fonts::Current() {
    return Scene::Current().Service<Fonts>();
}

void Fonts::SetLanguage(std::string_view code) {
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
    return FaceFor(U'?', role);
}
