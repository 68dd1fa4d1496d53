/*
 * Shows the hero's skills, the figures and price of the selected one, and sends the request to
 * raise it. DrawInfo is the single way to refresh: it draws every slot first, because
 * DrawSelection reads the level, price and table row that the cell took in there. Taps, changes in
 * held items, the badge system and server replies all lead back to it. The selected slot and the
 * hero's row are the state that these paths share.
 */
#include "screens/features/skill/PopupCharacterSkill.h"

#include "battle/controller/InGameController.h"
#include "battle/units/MainCharacter.h"
#include "engine/core/Format.h"
#include "engine/render/Image.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "framework/ConfigAsset.h"
#include "framework/LocalizeExtention.h"
#include "framework/UtilityUI.h"
#include "framework/screens/UIHelper.h"
#include "framework/sound/SoundPlayer.h"
#include "player/analytics/Milestones.h"
#include "player/badges/RedDotSystem.h"
#include "player/store/PlayerGoods.h"
#include "player/store/PlayerQuests.h"
#include "screens/features/skill/SkillFigures.h"
#include "screens/main/hud/cells/CellLock.h"
#include "screens/main/hud/cells/CellSkill.h"
#include "server/WebSyncManager.h"
#include "server/requests/SkillRequests.h"
#include "tutorial/ZunTutorialSystem.h"

REGISTER_SCREEN(PopupCharacterSkill, "UI/Popup/PopupCharacterSkill");

namespace {

constexpr auto kCellBadge = RedDotSystem::TYPE_NOTI::CHARACTER_OK_SKILL_LEVELUP_PORTRAIT;
constexpr auto kButtonBadge = RedDotSystem::TYPE_NOTI::CHARACTER_OK_SKILL_LEVELUP_BUTTON;

// Reads what the cell last drew, so the cell's DrawInfo has to come before it.
bool CanRaise(const CellSkill& cell) {
    return cell.IsUpgradeAble() && !cell.IsMax;
}

void LogSapphiresSpent(uint64_t price) {
    ZunAnalyticsProp::LogEventWithParameter(
        ZunAnalyticsProp::LogType::SPEND, "sapphire",
        StageAndLevelParameters({{"type", "skillLevelup"}, {"quantity_iap", price}}));
}

}  // namespace

void PopupCharacterSkill::OnCreate() {
    UIBase::OnCreate();
    BtnUpGrade->OnClick(this, [this] { OnClickUpGrade(); });
    for (CellSkill* cell : CellSkills) cell->SetCallback([this](CellSkill& tapped) { CallbackSkill(tapped); });
}

void PopupCharacterSkill::Init(int characterIdx) {
    RedDotSystem& badges = RedDotSystem::Instance();
    // Each slot has a badge on its own cell and another on the shared button, where the slot
    // number as Id tells them apart.
    for (int slot = 0; slot < Config::SKILL_COUNT; ++slot) {
        badges.Create({.Type = kButtonBadge, .Id = slot, .Parent = &BtnUpGrade->GetNode()});
        badges.Create({.Type = kCellBadge, .Id = slot, .Parent = &CellSkills[slot]->GetNode()});
    }
    badges.SetDraw(this, RedDotSystem::TYPE_DRAW::DRAW_CHARACTER, [this] { DrawInfo(); });
    SettingTutorial();
    Show(characterIdx);
}

void PopupCharacterSkill::OnEnable() {
    UIBase::OnEnable();
    // The battle goes on behind the popup, and its kills drop the tomes that a raise costs.
    UserData<PlayerGoods>().HeldChanged.Subscribe(WhileEnabled(), [this](Config::TYPE_ITEM type, int) {
        // An idx of 0 means that no hero has been set yet, so there is nothing to draw.
        if (type == Config::TYPE_ITEM::ITEM && _characterData.idx != 0) DrawInfo();
    });
}

void PopupCharacterSkill::SettingTutorial() {
    constexpr auto kTarget = TYPE_NAVIGATOR::POPUP_CHARACTERSKILL_BUTTON_LEVELUP;
    auto& tutorial = GameRoot::Instance().TutorialSystem();
    Button& button = *BtnUpGrade;
    tutorial.BindWithTutorialElement(kTarget, button.GetNode(), button.PointerClick());
    tutorial.SetArrowTracker(kTarget, [&button] { return button.ActiveInHierarchy(); });
}

void PopupCharacterSkill::Show(int characterIdx) {
    _characterData = Zun::GetTable<Zun::Character>().GetData(characterIdx);
    DrawInfo();
}

void PopupCharacterSkill::DrawInfo() {
    for (int slot = 0; slot < Config::SKILL_COUNT; ++slot) DrawSlot(slot);
    // Without a selection the figures are emptied and the button is disabled. OnClickUpGrade
    // relies on that, since it indexes CellSkills with _skillSlot unchecked.
    if (_skillSlot != kNoSlot) return DrawSelection(*CellSkills[_skillSlot]);
    Figures->Clear();
    BtnUpGrade->SetInteractable(false);
}

void PopupCharacterSkill::DrawSlot(int slot) {
    CellSkill& cell = *CellSkills[slot];
    CellLock& lock = *CellLocks[slot];
    const int skillIdx = _characterData.GetSkillIdx(slot);
    // Drawn before IsLocked is asked below. The lock counts slots from 1, so slot 0 asks for lock
    // 1.
    lock.DrawInfo(CellLock::TYPE_LOCK::CHARACTER_SKILL_SLOT_LOCK, slot + 1);
    cell.SetActive(skillIdx != 0);
    // A hero without a skill in this slot has the cell hidden, and the rest is skipped because
    // there is no skill to look up.
    if (skillIdx == 0) return;

    cell.DrawInfo(_characterData.idx, skillIdx, slot);
    cell.ShowSelect(slot == _skillSlot);
    RedDotSystem::Instance().SetActive(CanRaise(cell) && !lock.IsLocked(), kCellBadge, slot);
}

void PopupCharacterSkill::DrawSelection(CellSkill& cell) {
    Figures->DrawInfo(cell.DataSkill, cell.SkillLevel);
    TextCoolTime->SetText(Format(Zun::GetString("common_skill_cooltime_sec"), cell.DataSkill.cooltime));
    // At the top level no price applies, so the text and the block icon take the place of the cost
    // and its material.
    TextUpGradePrice->SetText(cell.IsMax ? "MAX" : FormatValue(cell.UpGradePrice()));
    ImgUpGrade->SetSprite(cell.IsMax ? Config::GetUIImage("common_Block")
                                     : UtilityUI::ItemImg(cell.UpGradeMaterialType(), cell.UpGradeMaterialIdx()));
    BtnUpGrade->SetInteractable(CanRaise(cell));
    // The button carries one badge for each slot. Clearing them all first keeps the badge of the
    // slot selected before from staying lit over this one.
    RedDotSystem::Instance().SetActiveAllOff(kButtonBadge);
    RedDotSystem::Instance().SetActive(CanRaise(cell), kButtonBadge, cell.SkillSlot);
}

void PopupCharacterSkill::CallbackSkill(const CellSkill& cell) {
    _skillSlot = cell.SkillSlot;
    DrawInfo();
}

void PopupCharacterSkill::OnClickUpGrade() {
    const CellSkill& cell = *CellSkills[_skillSlot];
    const bool costsSapphires = cell.UpGradeMaterialIdx() == Config::ToInt(Config::TYPE_GOODS::SAPPHIRE);
    // The price is copied now because the cell will show the next level's price once it is
    // redrawn, and the log needs what this raise cost.
    const auto onReply = [this, costsSapphires, price = cell.UpGradePrice()](const Reply& reply) {
        if (reply.Succeeded() && costsSapphires) LogSapphiresSpent(price);
        ClientCallback(reply.Succeeded());
    };
    // Changes still waiting on the client go out ahead of the raise, so that the server can judge
    // the cost against them.
    WebSyncManager::Instance().FlushALL();
    Server<SkillRequests>().SendLevelHeroSkill(_characterData.idx, static_cast<Config::SKILL_SLOT>(_skillSlot),
                                               Config::ONE, ReplyCallback::Waiting(this, onReply));
}

void PopupCharacterSkill::ClientCallback(bool raised) {
    if (raised) {
        Zun::PlaySound("btn_level_up");
        UserData<PlayerQuests>().AddQuestCount(Config::TYPE_QUEST::SKILL_UPGRADE, Config::ONE, /*isSet=*/false);
        // There may be no hero in battle at this moment; the raise still counts for the quest.
        if (MainCharacter* hero = InGameController::Hero()) hero->SkillLevelUpgrade();
    }
    // Redraws after a failure as well, so the price, button and badges follow the data now held.
    DrawInfo();
}
