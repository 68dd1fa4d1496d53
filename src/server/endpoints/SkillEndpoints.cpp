// Skills, advancement tiers and arousal passives.

#include "battle/controller/InGameController.h"
#include "battle/units/MainCharacter.h"
#include "framework/screens/UIHelper.h"
#include "player/UserDataPart.h"
#include "player/records/PlayerBuild.h"
#include "player/store/PlayerArousal.h"
#include "player/store/PlayerLinks.h"
#include "screens/features/tier/PopupTierClear.h"
#include "server/endpoints/Handlers.h"
#include "server/requests/SkillRequests.h"

using namespace Handlers;

namespace {

void OnLevelHeroSkill(const Reply& reply, const ReplyCallback& callback) {
    if (Accepted(reply)) {
        const Reply hero = reply.Map("Hero");
        // An accepted reply may come without a hero. The card is then empty and only the totals
        // are applied.
        const std::optional<HeroCard> card = hero ? std::optional(ReadHero(hero)) : std::nullopt;
        const std::vector<ItemInfo> totals = ReadItems(reply, "ResultDatas");
        // Applied only now that the totals have been read too, so hero and balances change
        // together.
        if (card) ApplyHero(*card);
        ApplyTotals(totals);
    }
    callback(reply);
}

void OnSetHeroSkill(const Reply& reply, const ReplyCallback& callback) {
    // For a refusal an empty Reply takes the hero's place, so the condition fails and nothing is
    // written. The callback below gets the reply in either case.
    if (const Reply hero = Accepted(reply) ? reply.Map("Hero") : Reply()) {
        ApplyHero(hero);
        // Uses the index of the hero in the reply, after that hero's new state has been applied.
        UserData<PlayerLinks>().SetLinkSkill(hero.Int("Index"));
    }
    callback(reply);
}

// The lock is read here and handed to ReadOption as a separate argument. The three handlers that
// get options share this function, so a changed key needs changing only once.
std::vector<OptionRoll> ReadOptions(const Reply& reply) {
    return ReadAll(reply, "OptionList", [](const Reply& option) { return ReadOption(option, option.Bool("Lock")); });
}

void ApplyOptions(const std::vector<OptionRoll>& options) {
    for (const OptionRoll& option : options) ApplyOption(UserData<PlayerBuild>(), option);
}

// Makes the hero in battle take up the stored options, so call it after ApplyOptions. Without a
// hero it does nothing.
void RebuildTierBuffs() {
    if (auto* hero = InGameController::Hero()) hero->AdvancementTierOption();
}

/// A preset's list need not carry a result. A refusal names no preset, and must not be read as a switch to the first.
bool IsPresetRefused(const Reply& reply) {
    // The order of the two tests matters. A list without "ResultType" counts as not refused, and
    // Accepted is not asked about it.
    return reply.Has("ResultType") && !Accepted(reply);
}

void OnGetAdvancementOptionList(const Reply& reply, const ReplyCallback& callback) {
    if (IsPresetRefused(reply)) return callback(reply);
    // A reply without a slot counts as slot 0. That is why refusals have to be turned away above:
    // they would otherwise select the first slot.
    const int slot = reply.IntOrZero("Slot");
    const std::vector<OptionRoll> options = ReadOptions(reply);
    // The number is checked before it is cast to the enum. If the check fails, the selected slot
    // stays as it was, but the options are still applied.
    if (PlayerBuild::CheckPosition("advancement slot", slot, Config::ToInt(Config::ADVANCEMENT_SLOT::END))) {
        UserData<PlayerBuild>().AdvancementSlot = static_cast<Config::ADVANCEMENT_SLOT>(slot);
    }
    ApplyOptions(options);
    // Passes no reply on success, whereas a refused preset passes the reply.
    callback();
}

void OnUpdateAdvancementOptionLock(const Reply& reply, const ReplyCallback& callback) {
    ApplyOptions(ReadOptions(reply));
    callback();
}

void OnUpdateAdvancementOption(const Reply& reply, const ReplyCallback& callback) {
    if (Accepted(reply)) {
        const std::vector<OptionRoll> options = ReadOptions(reply);
        const std::vector<ItemInfo> totals = ReadItems(reply, "ResultDatas");
        ApplyOptions(options);
        ApplyTotals(totals);
        // Has to follow ApplyOptions, since the hero is told to work out its tier bonus from what
        // is stored.
        RebuildTierBuffs();
    }
    callback();
}

void OnUpdateAdvancementDungeon(const Reply& reply, const ReplyCallback& callback) {
    if (!Accepted(reply)) return callback();
    ApplyOptions(ReadOptions(reply));
    RebuildTierBuffs();
    // Captures by value because reply and callback are references that may be gone when the player
    // closes the popup. The caller therefore hears of a success only after the popup, but of a
    // refusal at once.
    const Action onClose = [=] { callback(reply); };
    UIHelper::OpenUI<PopupTierClear>([onClose](PopupTierClear& popup) { popup.Show(onClose); });
}

// A loaded preset passes true for allInit, and an update passes false. Without a "PassiveList" the
// stored passives are left alone.
void ApplyPassives(const Reply& reply, bool allInit) {
    if (reply.IsList("PassiveList"))
        UserData<PlayerArousal>().SettingArousalPassiveSlotDatas(allInit, reply.Data()["PassiveList"]);
}

void OnGetArousalPassiveList(const Reply& reply, const ReplyCallback& callback) {
    if (IsPresetRefused(reply)) return callback(reply);
    const int preset = reply.Int("Slot");
    ApplyPassives(reply, /*allInit=*/true);
    // Only a preset number within kArousalPresetCount is stored. The passives have been applied by
    // then, whatever the check says.
    if (PlayerBuild::CheckPosition("arousal preset", preset, PlayerBuild::kArousalPresetCount)) {
        UserData<PlayerBuild>().ArousalPassivePresetIdx.Set(preset);
    }
    callback(reply);
}

void OnUpdateArousalPassive(const Reply& reply, const ReplyCallback& callback) {
    if (Accepted(reply)) {
        const std::vector<ItemInfo> totals = ReadItems(reply, "ResultDatas");
        ApplyPassives(reply, /*allInit=*/false);
        ApplyTotals(totals);
        // Runs after the new passives are stored, so that a hero in battle picks them up. There
        // may be no hero, and then the store alone changes.
        if (auto* hero = InGameController::Hero()) hero->SettingArousalPassives(true);
    }
    callback(reply);
}

// The server counts skill slots from one and the enum from zero, so the slot with the value 0 is
// sent as 1 and the one with the value 2 as 3.
int SkillNumber(Config::SKILL_SLOT slot) {
    return Config::ToInt(slot) + Config::ONE;
}

}  // namespace

void SkillRequests::SendLevelHeroSkill(int cardIndex, Config::SKILL_SLOT skillSlot, int count, Callback callback) {
    Post(Api::Named("LevelHeroSkill"), {cardIndex, SkillNumber(skillSlot), count}, OnLevelHeroSkill, callback);
}

void SkillRequests::SendSetHeroSkill(int cardIndex, Config::SKILL_SLOT skillSlot, Callback callback) {
    Post(Api::Named("SetHeroSkill"), {cardIndex, SkillNumber(skillSlot)}, OnSetHeroSkill, callback);
}

void SkillRequests::SendGetAdvancementOptionList(Config::ADVANCEMENT_SLOT slot, Callback callback) {
    Post(Api::Named("GetAdvancementOptionList"), {slot}, OnGetAdvancementOptionList, callback);
}

void SkillRequests::SendUpdateAdvancementOptionLock(Config::TIER_ADVANCEMENT tier, Callback callback) {
    Post(Api::Named("UpdateAdvancementOptionLock"), {tier}, OnUpdateAdvancementOptionLock, callback);
}

void SkillRequests::SendUpdateAdvancementOption(Callback callback) {
    Post(Api::Named("UpdateAdvancementOption"), {}, OnUpdateAdvancementOption, callback);
}

void SkillRequests::SendUpdateAdvancementDungeon(Callback callback) {
    Post(Api::Named("UpdateAdvancementDungeon"), {}, OnUpdateAdvancementDungeon, callback);
}

void SkillRequests::SendGetArousalPassiveList(int preset, Callback callback) {
    // The preset is sent as it is, with no shift, and OnGetArousalPassiveList stores the returned
    // number unshifted too.
    Post(Api::Named("GetArousalPassiveList"), {preset}, OnGetArousalPassiveList, callback);
}

void SkillRequests::SendUpdateArousalPassive(int type, int slot, Callback callback) {
    // Only the slot is shifted to count from one: type 1 and slot 0 are sent as 1 and 1.
    Post(Api::Named("UpdateArousalPassive"), {type, slot + Config::ONE}, OnUpdateArousalPassive, callback);
}
