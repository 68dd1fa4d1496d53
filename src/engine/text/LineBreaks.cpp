/*
 * Marks the characters that may start a line, using ICU's strict line rules and then removing
 * breaks inside Korean words. ICU counts in UTF-16 units while the text and the result count in
 * code points, so the loop walks both counts together.
 */
#include "engine/text/LineBreaks.h"

#include <unicode/brkiter.h>
#include <unicode/uchar.h>
#include <unicode/uscript.h>

#include "engine/core/Log.h"

namespace {

/// Reading the rules is slow, so one iterator serves every text.
icu::BreakIterator& SharedIterator() {
    static const auto iterator = [] {
        UErrorCode status = U_ZERO_ERROR;
        std::unique_ptr<icu::BreakIterator> made(icu::BreakIterator::createLineInstance("@lb=strict", status));
        if (U_FAILURE(status)) Fail("Cannot load the line-breaking rules: {}", u_errorName(status));
        return made;
    }();
    return *iterator;
}

bool IsInsideKoreanWord(char32_t before, char32_t after) {
    // The rules allow a break between Hangul syllables; refusing it after a letter, digit or
    // percent sign keeps "50%는" whole.
    return uscript_hasScript(after, USCRIPT_HANGUL) && (u_isalnum(before) || before == U'%');
}

}  // namespace

std::vector<bool> FindLineBreaks(std::u32string_view text) {
    const auto units =
        icu::UnicodeString::fromUTF32(reinterpret_cast<const UChar32*>(text.data()), static_cast<int>(text.size()));
    icu::BreakIterator& iterator = SharedIterator();
    iterator.setText(units);

    std::vector<bool> breaks(text.size());
    int boundary = iterator.next();
    int unit = 0;
    for (size_t index = 0; index < text.size(); unit += U16_LENGTH(text[index]), ++index) {
        if (unit != boundary) continue;
        // The first `next` already goes past 0, so `index` is at least 1 here and the first
        // character stays false.
        breaks[index] = !IsInsideKoreanWord(text[index - 1], text[index]);
        boundary = iterator.next();
    }
    return breaks;
}
