/*
 * Turns a value from the server into a chat line: an absent field takes 0 or an empty text, and a
 * std::runtime_error while reading drops the whole line.
 */
#include "chat/ChatMessageData.h"

#include "engine/core/Log.h"
#include "engine/core/Unicode.h"
#include "engine/core/Value.h"
#include "framework/config/ChatProtocol.h"

namespace {

std::string ReadText(const Value& line, std::string_view key, int longest) {
    std::string text = Unicode::TruncateUtf16(line.Get(key, "").AsString(), longest);
    // The byte is taken as unsigned because the parts of a multi-byte UTF-8 character may be
    // negative as plain char, and would then pass for control characters.
    std::replace_if(
        text.begin(), text.end(), [](unsigned char c) { return c < ' '; }, ' ');
    return text;
}

}  // namespace

std::optional<ChatMessageData> ChatMessageData::Read(const Value& line) {
    if (!line.IsMap()) return std::nullopt;
    try {
        return ChatMessageData{line.Get("useridx", 0).AsInt(), ReadText(line, "name", ChatProtocol::kLongestName),
                               line.Get("rank", 0).AsInt(), ReadText(line, "message", ChatProtocol::kLongestMessage)};
    } catch (const std::runtime_error& error) {
        Log::Warning("Skipped a malformed chat line: {}", error.what());
        return std::nullopt;
    }
}
