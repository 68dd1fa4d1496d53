#pragma once

#include "chat/ChatMessageData.h"
#include "engine/scene/Component.h"

class Button;
class Label;

/// One line in the chat window. A tap on the sender offers to block them.
class CellChat : public Component {
public:
    /// The sender's place in the stage ranking, or the word for one too low to print.
    static std::string RankText(int rank);

    void DrawInfo(ChatMessageData line);
    const ChatMessageData& Line() const { return line_; }

    bool IsMine = false;

protected:
    void OnCreate() override;

private:
    Ref<Button> BtnID{this, "BtnID"};
    Ref<Label> TextID{this, "TextID"};
    Ref<Label> TextMessage{this, "TextMessage"};
    ChatMessageData line_;
};
