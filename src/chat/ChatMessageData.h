#pragma once

#include <string>

/// One line of chat. Its texts come from players: escape them before they go into markup.
struct ChatMessageData {
    int useridx = 0;
    std::string name;
    /// The sender's place in the stage ranking; 0 when there is none.
    int rank = 0;
    std::string message;

    bool operator==(const ChatMessageData&) const = default;
};
