#include "framework/config/ChatProtocol.h"

#include <algorithm>
#include <array>
#include <string>

#include "engine/core/Unicode.h"

namespace ChatProtocol {

namespace {

/// Any pair of brackets, "〔" "〕" or "【" "】" as well as "[" "]", frames a word as the server's own.
std::string WithSquareBrackets(std::string_view text) {
    std::u32string characters = Unicode::Decode(text);
    for (char32_t& character : characters) {
        if (Unicode::IsOpeningBracket(character)) character = U'[';
        if (Unicode::IsClosingBracket(character)) character = U']';
    }
    return Unicode::Encode(characters);
}

}  // namespace

bool IsReservedSender(std::string_view name) {
    // Every line of the chat is checked, so the server's own names are folded once.
    static const std::array reserved{Unicode::FoldLookalikes(kBlockSender), Unicode::FoldLookalikes(kSystemSender)};
    return std::ranges::find(reserved, Unicode::FoldLookalikes(WithSquareBrackets(name))) != reserved.end();
}

}  // namespace ChatProtocol
