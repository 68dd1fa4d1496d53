/*
 * Draws a soul from its table row and the player's record, which is looked up again at each draw,
 * and sends the request for an upgrade. Create must come first, as it stores the row that the
 * other methods read. The button is shut while a request is out, and the redraw afterwards decides
 * whether it opens again.
 */
#include "screens/main/pages/equipment/CellSoulUpgrade.h"

#include "battle/formulas/BattleRelated.h"
#include "engine/core/Format.h"
#include "engine/render/CanvasGroup.h"
#include "engine/render/Image.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "framework/ConfigAsset.h"
#include "framework/LocalizeExtention.h"
#include "framework/UtilityUI.h"
#include "framework/sound/SoundPlayer.h"
#include "player/UserDataPart.h"
#include "player/records/PlayerBuild.h"
#include "screens/main/pages/UpgradeBurst.h"
#include "server/requests/EquipmentRequests.h"
#include "tables/rows/Define.h"

REGISTER_COMPONENT(CellSoulUpgrade);

namespace {

using Zun::GetString;

constexpr float kUnownedAlpha = 0.5f;

std::shared_ptr<UserSoulData> RecordOf(const Zun::SoulData& soul) {
    return UserData<PlayerBuild>().GetUserSoul(soul.idx);
}

// The text takes the needed count first and the held one second. When copies are short the count
// alone turns red, not the word above it.
std::string CostText(int held, int needed) {
    const std::string count = Format(GetString("common_count"), needed, held);
    return GetString("common_reinforce") + "\n" + (held < needed ? "<color=red>" + count + "</color>" : count);
}

}  // namespace

void CellSoulUpgrade::Create(const Zun::SoulData& soulData) {
    _soulData = soulData;
    GetNode().SetName(Format("Soul{0}", soulData.idx));
    BtnUpgrade->OnClick(this, [this] { UpGrade(); });
    DrawInfo();
}

void CellSoulUpgrade::DrawInfo() {
    const auto soul = RecordOf(_soulData);
    const int cap = Zun::Define::Int("soul_max_level");
    const int needed = BattleRelated::SoulUpgradeCount(_soulData, soul->Level);

    ImgIcon->SetSprite(UtilityUI::ItemImg(Config::TYPE_ITEM::SOUL, _soulData.idx));
    TextSoulName->SetText(UtilityUI::GetItemName(Config::TYPE_ITEM::SOUL, _soulData.idx));
    DrawLevel(soul->Level, cap);
    DrawStat(soul->Level);
    TextPrice->SetText(soul->IsGet ? CostText(soul->Count, needed) : GetString("common_not_acquired"));
    // The cap and the copies are checked here and not in UpGrade, which relies on the button being
    // shut.
    BtnUpgrade->SetInteractable(soul->Level < cap && soul->Count >= needed);
    GroupDisabled->SetAlpha(soul->IsGet ? 1 : kUnownedAlpha);
}

void CellSoulUpgrade::DrawLevel(int level, int cap) {
    const std::string prefix = GetString("common_level2");
    const std::string capped = GetString("common_level_max");
    TextSoulLevel->SetText(Format("{0} {1}", prefix, level < cap ? FormatValue(level) : capped));
    TextSoulLevel->SetColor(Config::GetColor(level < cap ? "gold" : "orange"));
    TextSoulMaxLevel->SetText(Format("{0} {1}{2}", capped, prefix, cap));
}

void CellSoulUpgrade::DrawStat(int level) {
    const auto buff = static_cast<Config::TYPE_BUFF>(_soulData.buff_idx);
    const std::string value = UtilityUI::AddPercent(buff, BattleRelated::SoulBuff(_soulData, level));
    // Cut to a whole percent, not rounded: a chance of 0.257 shows as 25.
    const int chance = static_cast<int>(BattleRelated::SoulUpgradeProb(_soulData, level) * 100);
    TextStat->SetText(Format(GetString(Format("str_buff_desc_{0}", buff)), value) + "\n" +
                      Format(GetString("common_soul_success"), chance));
}

void CellSoulUpgrade::UpGrade() {
    Zun::PlaySound("btn_level_up");
    BtnUpgrade->SetInteractable(false);

    // The level is noted before sending, because a reply does not by itself mean success: the roll
    // may fail. The burst plays when the record has risen above that level.
    const auto redraw = [this, levelBefore = RecordOf(_soulData)->Level] {
        DrawInfo();
        if (RecordOf(_soulData)->Level > levelBefore) Burst->Play();
    };
    // The same redraw serves a reply and a request that is given up, so the button's state is
    // worked out again in both cases.
    Server<EquipmentRequests>().SendLevelSoul(_soulData.idx, ReplyCallback::Waiting(this, redraw, redraw));
}
