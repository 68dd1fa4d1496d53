/*
 * Runs the tab that wears a piece or raises its level. SettingLevelUpTab loads the material's
 * index and connects the buttons, so it comes before any draw. DrawLevelUpTab reads the owned
 * record once and passes its level and the maximum flag on to the effect lines and the price. Both
 * buttons send a request, and its reply updates the hero in the running battle, if there is one,
 * before the screen and its opener are redrawn.
 */
#include "battle/controller/InGameController.h"
#include "battle/formulas/BattleRelated.h"
#include "battle/units/MainCharacter.h"
#include "engine/core/Saturate.h"
#include "engine/render/Image.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "framework/CountColor.h"
#include "framework/LocalizeExtention.h"
#include "framework/Utility.h"
#include "framework/UtilityUI.h"
#include "framework/sound/SoundPlayer.h"
#include "player/store/PlayerGoods.h"
#include "screens/features/equipment/PopupEquipEnhancement.h"
#include "screens/main/pages/equipment/CellEquipment.h"
#include "screens/main/pages/equipment/CellLevelUpInfo.h"
#include "server/requests/EquipmentRequests.h"
#include "tables/rows/BuffTables.h"
#include "tables/rows/Define.h"

namespace {

// A buff index of 0 means that the piece has no such effect: the line is hidden and the table is
// not asked for a row.
void DrawEffect(CellLevelUpInfo& line, int buffIdx, bool isMax, float value, float nextValue) {
    line.SetActive(buffIdx != 0);
    if (buffIdx == 0) return;
    const std::string name = Zun::GetString(Zun::GetTable<Zun::BuffInfo>().GetData(buffIdx).desc2);
    line.DrawInfo(static_cast<Config::TYPE_BUFF>(buffIdx), isMax, name, value, nextValue);
}

int MaxLevel() {
    const auto& levels = Zun::GetTable<Zun::EquipmentLevel>().DataList();
    // Takes the last row as the highest level, so the table must be in ascending order. An empty
    // table gives 0, which makes a piece at level 0 count as fully raised.
    return levels.empty() ? 0 : levels.back().level;
}

}  // namespace

void PopupEquipEnhancement::SettingLevelUpTab() {
    _levelUpMaterialItem = Zun::Define::Int("equip_levelup_idx");
    ImgLevelUpMaterial->SetSprite(UtilityUI::ItemImg(Config::TYPE_ITEM::ITEM, _levelUpMaterialItem));
    BtnMount->OnClick(this, [this] { OnClickMount(); });
    BtnLevelUp->OnClick(this, [this] { OnClickLevelUp(); });
}

void PopupEquipEnhancement::DrawLevelUpTab() {
    const UserEquipmentData& owned = Owned();
    const bool isMax = owned.Level >= MaxLevel();
    TextLevelUpName->SetText(Zun::GetString(_selectEquipmentData.name));
    CellLevelUpEquipment->DrawInfo(_selectEquipmentData);
    DrawEffects(owned.Level, isMax);
    DrawLevelUpPrice(owned.Level, isMax);
    const bool isWorn = UserData<PlayerGoods>().IsUserMountEquipment(_selectEquipmentData.idx);
    // Only a piece that is owned, has a real index and is not already worn can be put on.
    BtnMount->SetInteractable(owned.IsGet && owned.Index != 0 && !isWorn);
}

void PopupEquipEnhancement::DrawEffects(int level, bool isMax) {
    const Zun::EquipmentData& piece = _selectEquipmentData;
    // The second value is that of the next level, so the line can show what a level-up brings. It
    // is worked out at the top level as well, and isMax tells the line which case it has.
    DrawEffect(*CellLevelUpEquipBuff, piece.equip_idx, isMax, BattleRelated::EquipBuff(piece, level),
               BattleRelated::EquipBuff(piece, level + 1));
    // Runs over the lines in the layout, not the effects of the piece; lines left over are hidden
    // through their index of 0.
    for (int i = 0; i < CellLevelUpEffectBuffs.Count(); ++i) {
        DrawEffect(*CellLevelUpEffectBuffs[i], piece.GetBuffIdx(i), isMax,
                   BattleRelated::EquipEffectBuff(piece, i, level),
                   BattleRelated::EquipEffectBuff(piece, i, level + 1));
    }
}

void PopupEquipEnhancement::DrawLevelUpPrice(int level, bool isMax) {
    const auto costs = Zun::GetTable<Zun::EquipmentLevel>().GetData(level);
    // The price depends on both the level's row and the order of the piece. Saturate holds a value
    // that does not fit at the limit of the type, where a plain cast could wrap round to a small
    // price.
    const auto price = Saturate<uint64_t>(costs.GetMaterialValue(_selectEquipmentData.order));
    const uint64_t held = UserData<PlayerGoods>().GetUserItem(_levelUpMaterialItem)->Count;
    TextLevelUpPrice->SetText(isMax ? "MAX"
                                    : Zun::Utility::NumberUnitAdd(held) + "/" + Zun::Utility::NumberUnitAdd(price));
    // The top level gets the affordable colour whatever is held, since there is nothing left to
    // pay.
    TextLevelUpPrice->SetColor(CountColor(isMax || held >= price));
    // Holding exactly the price is enough: 500 held against 500 enables the button, and 499 does
    // not.
    BtnLevelUp->SetInteractable(!isMax && held >= price && Owned().IsGet);
}

void PopupEquipEnhancement::OnClickMount() {
    const auto onReply = [this](const Reply& reply) {
        // Fetched when the reply arrives, not when the button is pressed, because the hero may
        // have come or gone while waiting.
        MainCharacter* hero = InGameController::Hero();
        if (reply.Succeeded() && hero) hero->EquipmentMount(_typeEquipment);
        RedrawWithOpener();
    };
    Server<EquipmentRequests>().SendSetEquipmentSlot(_typeEquipment, _selectEquipmentData.idx,
                                                     ReplyCallback::Waiting(this, onReply));
}

void PopupEquipEnhancement::OnClickLevelUp() {
    const auto onReply = [this](const Reply& reply) {
        if (reply.Succeeded()) {
            Zun::PlaySound("btn_level_up");
            // A piece can be raised without being worn, and then the hero in battle has nothing to
            // update.
            const bool isWorn = UserData<PlayerGoods>().IsUserMountEquipment(_selectEquipmentData.idx);
            if (MainCharacter* hero = InGameController::Hero(); hero && isWorn) hero->EquipmentLevelUp(_typeEquipment);
        }
        // Runs whether or not the request succeeded, so the level and the material shown match the
        // stored data again.
        RedrawWithOpener();
    };
    Server<EquipmentRequests>().SendLevelEquipment(_selectEquipmentData.idx, Config::ONE,
                                                   ReplyCallback::Waiting(this, onReply));
}
