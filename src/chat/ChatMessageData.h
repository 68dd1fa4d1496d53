#pragma once

#include <optional>
#include <string>

class Value;

/// One line of chat. Its texts come from players: escape them before they go into markup.
struct ChatMessageData {
    int useridx = 0;
    std::string name;
    /// The sender's place in the stage ranking; 0 when there is none.
    int rank = 0;
    std::string message;

    /// A line as the server sends it, its texts cut to their limits and their control characters made spaces; nothing,
    /// with a warning, when it is malformed.
    static std::optional<ChatMessageData> Read(const Value& line);

    bool operator==(const ChatMessageData&) const = default;
};
