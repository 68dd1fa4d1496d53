// Equipment, souls and link heroes.

#include "battle/controller/InGameController.h"
#include "battle/units/MainCharacter.h"
#include "framework/screens/UIHelper.h"
#include "player/UserDataPart.h"
#include "player/records/PlayerBuild.h"
#include "player/store/PlayerGoods.h"
#include "player/store/PlayerLinks.h"
#include "player/store/PlayerQuests.h"
#include "server/endpoints/Handlers.h"
#include "server/requests/EquipmentRequests.h"

using namespace Handlers;

namespace {

struct Piece {
    int index, count, level;
};

Piece ReadPiece(const Reply& piece) {
    return {piece.Int("Index"), piece.Int("Count"), piece.Int("Level")};
}

/// The piece worn in a slot.
struct Mount {
    Config::TYPE_EQUIPMENT type;
    int index;
};

Mount ReadMount(const Reply& slot) {
    return {slot.Enum<Config::TYPE_EQUIPMENT>("Type"), slot.Int("Index")};
}

void ApplyMount(const Mount& mount) {
    UserData<PlayerGoods>().SetUserMountEquipment(mount.type, mount.index);
}

void OnGetUserEquipmentData(const Reply& reply, const ReplyCallback& callback) {
    // Both lists are read before either is stored, so a read that throws leaves the equipment as
    // it was.
    const std::vector<Piece> pieces = ReadAll(reply, "EquipmentList", ReadPiece);
    const std::vector<Mount> mounts = ReadAll(reply, "SlotList", ReadMount);
    for (const Piece& piece : pieces) {
        UserData<PlayerGoods>().SetUserEquipment(piece.index, piece.count, piece.level, /*isGet=*/true);
    }
    // Worn pieces are set after the pieces themselves, so a slot is filled when its piece has
    // already been stored.
    for (const Mount& mount : mounts) ApplyMount(mount);
    // The caller learns only that loading is over; the reply is not passed on.
    callback();
}

void OnSetEquipmentSlot(const Reply& reply, const ReplyCallback& callback) {
    // The reply itself carries "Type" and "Index", so it can be read just like one entry of
    // "SlotList".
    if (Accepted(reply)) ApplyMount(ReadMount(reply));
    callback(reply);
}

/// A reply without a list of totals counts nothing.
std::optional<std::vector<ItemInfo>> ReadListedTotals(const Reply& reply) {
    // An empty list is not the same as a missing one: it still yields a value, so
    // ApplyTotalsAndCount counts the task.
    if (!reply.IsList("ResultDatas")) return std::nullopt;
    return ReadItems(reply, "ResultDatas");
}

// Ties the quest to the totals: without them neither is touched. The count goes up by one for each
// reply, however many pieces the request named.
void ApplyTotalsAndCount(const std::optional<std::vector<ItemInfo>>& totals, Config::TYPE_QUEST task) {
    if (!totals) return;
    ApplyTotals(*totals);
    UserData<PlayerQuests>().AddQuestCount(task, Config::ONE, /*isSet=*/false);
}

void OnLevelEquipment(const Reply& reply, const ReplyCallback& callback) {
    if (Accepted(reply)) {
        const int index = reply.Int("Index");
        const int level = reply.Int("Level");
        // Read before the new level is stored, so that level, totals and quest change only once
        // the whole reply has been read.
        const auto totals = ReadListedTotals(reply);
        UserData<PlayerGoods>().SetUserEquipmentLevelUp(index, level);
        ApplyTotalsAndCount(totals, Config::TYPE_QUEST::EQUIPMENT_UPGRADE);
    }
    callback(reply);
}

void OnEvolutionEquipment(const Reply& reply, const ReplyCallback& callback) {
    // No index or level is read from this reply; the totals are all that is stored of an
    // evolution.
    if (Accepted(reply)) ApplyTotalsAndCount(ReadListedTotals(reply), Config::TYPE_QUEST::EQUIPMENT_EVOLUTION);
    callback(reply);
}

void OnGetUserSoulData(const Reply& reply, const ReplyCallback& callback) {
    ReadAllThenWrite(reply, "SoulList", ReadSoul,
                     [](const SoulState& soul) { ApplySoul(UserData<PlayerBuild>(), soul); });
    callback(reply);
}

/// Even a refusal states the soul as the server has it, and a reinforcement that did not take is still a success.
void OnLevelSoul(const Reply& reply, const ReplyCallback& callback) {
    const int index = reply.Int("Index");
    const SoulState soul = ReadSoul(reply);
    // Must be worked out before ApplySoul overwrites the stored level, or a rise could no longer
    // be seen. With level 4 stored, a reply of 5 is a rise, while a reply of 4 is a reinforcement
    // that did not take.
    const bool rose = UserData<PlayerBuild>().GetUserSoul(index)->Level < soul.level;
    ApplySoul(UserData<PlayerBuild>(), soul);
    if (Accepted(reply)) {
        // There may be no hero at the moment. The soul is stored and the toast shown all the same.
        if (auto* hero = InGameController::Hero(); hero && rose) hero->SoulLevelUp();
        UIHelper::ToastKey(rose ? "common_reinforce_success" : "common_reinforce_fail");
    }
    callback(reply);
}

std::vector<LinkPosition> ReadLinks(const Reply& reply) {
    return ReadAll(reply, "LinkList", ReadLink);
}

// Writes only the links that are listed and has no step that clears the others.
void ApplyLinks(const std::vector<LinkPosition>& links) {
    for (const LinkPosition& link : links) UserData<PlayerLinks>().SettingLinkPreset(link.slot, link.index, link.skill);
}

void OnGetUserHeroLinkData(const Reply& reply, const ReplyCallback& callback) {
    const int preset = reply.IntOrZero("Preset");
    // The preset is checked against END before it is cast to the enum. If it is rejected, neither
    // the selection nor the links change, but the callback still runs.
    if (PlayerBuild::CheckPosition("link preset", preset, Config::ToInt(Config::LINK_PRESET::END))) {
        const std::vector<LinkPosition> links = ReadLinks(reply);
        // SettingLinkPreset is not told which preset it is for, so the selection is changed before
        // the links are written.
        UserData<PlayerLinks>().SetLinkPreset = static_cast<Config::LINK_PRESET>(preset);
        ApplyLinks(links);
    }
    callback();
}

void OnSetLinkHero(const Reply& reply, const ReplyCallback& callback) {
    if (Accepted(reply)) ApplyLinks(ReadLinks(reply));
    callback(reply);
}

void OnUpdateUserHeroLinkData(const Reply& reply, const ReplyCallback& callback) {
    if (Accepted(reply)) {
        const std::vector<LinkPosition> links = ReadLinks(reply);
        const std::vector<ItemInfo> totals = ReadItems(reply, "ResultDatas");
        ApplyLinks(links);
        ApplyTotals(totals);
        // Comes last, once the links and totals are stored. Of the link handlers here, only this
        // one calls SetLink.
        UserData<PlayerLinks>().SetLink();
    }
    callback(reply);
}

}  // namespace

void EquipmentRequests::SendGetUserEquipmentData(Callback callback) {
    Post(Api::Named("GetUserEquipmentData"), {}, OnGetUserEquipmentData, callback);
}

void EquipmentRequests::SendSetEquipmentSlot(Config::TYPE_EQUIPMENT type, int index, Callback callback) {
    Post(Api::Named("SetEquipmentSlot"), {type, index}, OnSetEquipmentSlot, callback);
}

void EquipmentRequests::SendLevelEquipment(int index, int count, Callback callback) {
    Post(Api::Named("LevelEquipment"), {index, count}, OnLevelEquipment, callback);
}

void EquipmentRequests::SendEvolutionEquipment(int index, int count, Callback callback) {
    Post(Api::Named("EvolutionEquipment"), {index, count}, OnEvolutionEquipment, callback);
}

void EquipmentRequests::SendGetUserSoulData(Callback callback) {
    Post(Api::Named("GetUserSoulData"), {}, OnGetUserSoulData, callback);
}

// The index is not bound into the handler, which takes it from the reply instead.
void EquipmentRequests::SendLevelSoul(int index, Callback callback) {
    Post(Api::Named("LevelSoul"), {index}, OnLevelSoul, callback);
}

void EquipmentRequests::SendGetUserHeroLinkData(Config::LINK_PRESET preset, Callback callback) {
    Post(Api::Named("GetUserHeroLinkData"), {preset}, OnGetUserHeroLinkData, callback);
}

void EquipmentRequests::SendSetLinkHero(Config::LINK_MOUNT type, Config::LINK_SLOT slot, int cardIndex,
                                        Callback callback) {
    Post(Api::Named("SetLinkHero"), {type, slot, cardIndex}, OnSetLinkHero, callback);
}

// Sends only the slot; the resulting links and totals come back in the reply.
void EquipmentRequests::SendUpdateUserHeroLinkData(Config::LINK_SLOT slot, Callback callback) {
    Post(Api::Named("UpdateUserHeroLinkData"), {slot}, OnUpdateUserHeroLinkData, callback);
}
