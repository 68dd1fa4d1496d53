/*
 * Searches the text for each key of the ProfanityFilter table, with both sides case-folded.
 */
#include "tables/ProfanityHelper.h"

#include "engine/core/Unicode.h"
#include "tables/rows/TextTables.h"

bool GorvaneHelpers::ProfanityHelper::IsContainProfanity(std::string_view content) {
    const std::string folded = Unicode::FoldCase(content);
    const auto& words = Zun::GetTable<Zun::ProfanityFilter>().KeyList();
    return std::any_of(words.begin(), words.end(), [&](const std::string& word) {
        // An empty word would be found in every text, so it is skipped.
        return !word.empty() && folded.find(Unicode::FoldCase(word)) != std::string::npos;
    });
}
