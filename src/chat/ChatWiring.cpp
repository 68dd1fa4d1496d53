/*
 * Lines emitted on the filtered subject pass through the default detector group to the subject the
 * screens listen to. The window and the pause handling are tied to the same session.
 */
#include "chat/ChatWiring.h"

#include "chat/ChatHelper.h"
#include "chat/ChatNetworkManager.h"
#include "chat/PopupChatting.h"
#include "framework/screens/UIHelper.h"

namespace ChatHelper = GorvaneHelpers::ChatHelper;

void Chat::Wire() {
    GameRoot& root = GameRoot::Instance();
    ChatNetworkManager& chat = ChatNetworkManager::Instance();

    chat.OnCallbackChatFilteredMessager.Subscribe(root.Session(), [&chat](const ChatMessageData& line) {
        // A line the detectors flag is dropped here, so no listener of the second subject gets it.
        if (!ChatHelper::Detection<ChatHelper::DefaultDetectorGroup>(line)) chat.OnCallBackChatMessager.Emit(line);
    });
    root.UISystem().GetUI<PopupChatting>([session = root.Session()](PopupChatting& window) { window.Init(session); });
    root.PauseCallback(root.Session(), [&chat](bool paused) {
        if (!paused) chat.CheckConnection();
    });
    chat.CheckConnection();
}
