#pragma once

#include "framework/config/Config.h"
#include "server/ServerPart.h"
#include "server/requests/RequestSender.h"

/// Skills, advancement and arousal passives. Slots count from 0; NONE or -1 asks for the one in use.
/// The three option requests pass nothing, except that the list passes a refusal.
class SkillRequests : public RequestSender {
public:
    void SendLevelHeroSkill(int cardIndex, Config::SKILL_SLOT skillSlot, int count, Callback callback = {});
    void SendSetHeroSkill(int cardIndex, Config::SKILL_SLOT skillSlot, Callback callback = {});
    void SendGetAdvancementOptionList(Config::ADVANCEMENT_SLOT slot, Callback callback = {});
    void SendUpdateAdvancementOptionLock(Config::TIER_ADVANCEMENT tier, Callback callback = {});
    void SendUpdateAdvancementOption(Callback callback = {});
    /// Calls back when the tier popup closes; a refusal passes nothing, at once.
    void SendUpdateAdvancementDungeon(Callback callback = {});
    void SendGetArousalPassiveList(int preset, Callback callback = {});
    /// `type` is 0 to open the slot and 1 to fill it.
    void SendUpdateArousalPassive(int type, int slot, Callback callback = {});
};
