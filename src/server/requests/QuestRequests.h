/*
 * Declares the quest requests on top of RequestSender; listing and completing take a
 * Config::QUEST, counting takes a Config::TYPE_QUEST.
 */
#pragma once

#include "framework/config/Config.h"
#include "server/ServerPart.h"
#include "server/requests/RequestSender.h"

/// The quests.
class QuestRequests : public RequestSender {
public:
    void SendGetUserQuestList(Config::QUEST type, Callback callback = {});
    void SendUpdateUserQuestCount(Config::TYPE_QUEST idx, int count, Callback callback = {});
    void SendCompleteUserQuest(Config::QUEST type, int idx, Callback callback = {});
};
