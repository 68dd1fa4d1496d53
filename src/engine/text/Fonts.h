#pragma once

#include <string_view>

#include "engine/text/TextStyle.h"

class FontFace;

/// Chooses the installed face that draws each character.
class Fonts {
public:
    /// The current scene's.
    static Fonts& Current();
    /// Opens every face that text may be drawn with, in any language, so that one found damaged is known at once
    /// (`FontLibrary::Damaged`) rather than when some word first needs it.
    static void OpenEveryFace();

    /// "ko", "ja", "zh_cht" and "zh_chs" each have their own forms of the Chinese characters they share.
    void SetLanguage(std::string_view code);
    /// Changes whenever text has to be shaped again.
    int Revision() const { return revision_; }

    /// The first face that has the character; when none has, one that shows a box for it.
    FontFace& FaceFor(char32_t character, FontRole role) const;

private:
    std::string_view cjkFace_ = "NotoSansCJKkr-Bold";
    int revision_ = 0;
};
