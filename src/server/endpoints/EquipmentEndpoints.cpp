// Equipment, souls and link heroes.

#include "battle/controller/InGameController.h"
#include "battle/units/MainCharacter.h"
#include "framework/screens/UIHelper.h"
#include "server/endpoints/Handlers.h"

using namespace Handlers;

namespace {

void ApplyMount(const Reply& slot) {
    UserData().SetUserMountEquipment(slot.Enum<Config::TYPE_EQUIPMENT>("Type"), slot.Int("Index"));
}

void OnGetUserEquipmentData(const Reply& reply, const ReplyCallback& callback) {
    for (const Reply& piece : reply.Maps("EquipmentList")) {
        UserData().SetUserEquipment(piece.Int("Index"), piece.Int("Count"), piece.Int("Level"), /*isGet=*/true);
    }
    for (const Reply& slot : reply.Maps("SlotList")) ApplyMount(slot);
    callback();
}

void OnSetEquipmentSlot(const Reply& reply, const ReplyCallback& callback) {
    if (Accepted(reply)) ApplyMount(reply);
    callback(reply);
}

void ApplyTotalsAndCount(const Reply& reply, Config::TYPE_QUEST task) {
    if (!reply.IsList("ResultDatas")) return;
    ApplyTotals(reply);
    UserData().AddQuestCount(task, Config::ONE, /*isSet=*/false);
}

void OnLevelEquipment(const Reply& reply, const ReplyCallback& callback) {
    if (Accepted(reply)) {
        UserData().SetUserEquipmentLevelUp(reply.Int("Index"), reply.Int("Level"));
        ApplyTotalsAndCount(reply, Config::TYPE_QUEST::EQUIPMENT_UPGRADE);
    }
    callback(reply);
}

void OnEvolutionEquipment(const Reply& reply, const ReplyCallback& callback) {
    if (Accepted(reply)) ApplyTotalsAndCount(reply, Config::TYPE_QUEST::EQUIPMENT_EVOLUTION);
    callback(reply);
}

void OnGetUserSoulData(const Reply& reply, const ReplyCallback& callback) {
    for (const Reply& soul : reply.Maps("SoulList")) ApplySoul(UserData(), soul);
    callback(reply);
}

/// Even a refusal states the soul as the server has it, and a reinforcement that did not take is still a success.
void OnLevelSoul(const Reply& reply, const ReplyCallback& callback) {
    const int index = reply.Int("Index");
    const bool rose = UserData().GetUserSoul(index)->Level < reply.Int("Level");
    ApplySoul(UserData(), reply);
    if (Accepted(reply)) {
        if (auto* hero = InGameController::Hero(); hero && rose) hero->SoulLevelUp();
        UIHelper::ToastKey(rose ? "common_reinforce_success" : "common_reinforce_fail");
    }
    callback(reply);
}

void ApplyLinks(const Reply& reply) {
    for (const Reply& link : reply.Maps("LinkList")) {
        UserData().SettingLinkPreset(link.Enum<Config::LINK_SLOT>("Slot"), link.Int("Index"), link.Int("Skill"));
    }
}

void OnGetUserHeroLinkData(const Reply& reply, const ReplyCallback& callback) {
    const int preset = reply.IntOrZero("Preset");
    if (PlayerBuild::CheckPosition("link preset", preset, Config::ToInt(Config::LINK_PRESET::END))) {
        UserData().SetLinkPreset = static_cast<Config::LINK_PRESET>(preset);
        ApplyLinks(reply);
    }
    callback();
}

void OnSetLinkHero(const Reply& reply, const ReplyCallback& callback) {
    if (Accepted(reply)) ApplyLinks(reply);
    callback(reply);
}

void OnUpdateUserHeroLinkData(const Reply& reply, const ReplyCallback& callback) {
    if (Accepted(reply)) {
        ApplyLinks(reply);
        ApplyTotals(reply);
        UserData().SetLink();
    }
    callback(reply);
}

}  // namespace

void WebNetworkManager::SendGetUserEquipmentData(Callback callback) {
    Post("GetUserEquipmentData", {}, OnGetUserEquipmentData, callback);
}

void WebNetworkManager::SendSetEquipmentSlot(Config::TYPE_EQUIPMENT type, int index, Callback callback) {
    Post("SetEquipmentSlot", {{"Type", type}, {"Index", index}}, OnSetEquipmentSlot, callback);
}

void WebNetworkManager::SendLevelEquipment(int index, int count, Callback callback) {
    Post("LevelEquipment", {{"Index", index}, {"Count", count}}, OnLevelEquipment, callback);
}

void WebNetworkManager::SendEvolutionEquipment(int index, int count, Callback callback) {
    Post("EvolutionEquipment", {{"Index", index}, {"Count", count}}, OnEvolutionEquipment, callback);
}

void WebNetworkManager::SendGetUserSoulData(Callback callback) {
    Post("GetUserSoulData", {}, OnGetUserSoulData, callback);
}

void WebNetworkManager::SendLevelSoul(int index, Callback callback) {
    Post("LevelSoul", {{"Index", index}}, OnLevelSoul, callback);
}

void WebNetworkManager::SendGetUserHeroLinkData(Config::LINK_PRESET preset, Callback callback) {
    Post("GetUserHeroLinkData", {{"Preset", preset}}, OnGetUserHeroLinkData, callback);
}

void WebNetworkManager::SendSetLinkHero(Config::LINK_MOUNT type, Config::LINK_SLOT slot, int cardIndex,
                                        Callback callback) {
    Post("SetLinkHero", {{"Type", type}, {"Slot", slot}, {"Index", cardIndex}}, OnSetLinkHero, callback);
}

void WebNetworkManager::SendUpdateUserHeroLinkData(Config::LINK_SLOT slot, Callback callback) {
    Post("UpdateUserHeroLinkData", {{"Slot", slot}}, OnUpdateUserHeroLinkData, callback);
}
