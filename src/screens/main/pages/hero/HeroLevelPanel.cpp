/*
 * Prices the next level-ups of the main hero, shows the offer and sends the purchase. DrawInfo
 * works out the offer and stores its count in _levelUpCnt, which the click handler then sends, so
 * the panel has to be drawn before the count means anything. A reply passes through
 * ClientCallback, which applies a success to the quests and the hero, tells the owner and then
 * redraws.
 */
#include "screens/main/pages/hero/HeroLevelPanel.h"

#include "app/services/PopupReview.h"
#include "battle/controller/InGameController.h"
#include "battle/formulas/BattleRelated.h"
#include "battle/units/MainCharacter.h"
#include "engine/core/Saturate.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "framework/Utility.h"
#include "framework/screens/UIHelper.h"
#include "framework/sound/SoundPlayer.h"
#include "player/badges/RedDotSystem.h"
#include "player/store/PlayerGoods.h"
#include "player/store/PlayerGrowth.h"
#include "player/store/PlayerQuests.h"
#include "screens/features/hero/PopupCharacterLevelInfo.h"
#include "screens/main/pages/PageText.h"
#include "screens/main/pages/UpgradeBurst.h"
#include "server/requests/HeroRequests.h"
#include "tables/rows/Define.h"

REGISTER_COMPONENT(HeroLevelPanel);

namespace {

constexpr auto kBadge = RedDotSystem::TYPE_NOTI::CHARACTER_OK_LEVELUP;

// The quest count rises even when no hero is in play; the skill, stat and combat power updates
// need one. The stats are synced before the combat power is set.
void ApplyNewLevel(int levelsGained) {
    UserData<PlayerQuests>().AddQuestCount(Config::TYPE_QUEST::CHARACTER_LEVEL_UP, levelsGained, false);
    if (MainCharacter* hero = InGameController::Hero()) {
        hero->OpenSkill();
        hero->SyncMasterData(true);
        UserData<PlayerGrowth>().SetCombatPower();
    }
}

}  // namespace

// Adds levels one at a time while the running totals stay affordable. If the next levels cost 10,
// 20 and 30 experience and gold is ample, 35 experience buys two for 30, since a third would bring
// the total to 60.
HeroLevelPanel::Offer HeroLevelPanel::MakeOffer(int level, uint64_t exp, uint64_t gold, bool takeAll) {
    const auto withOneMore = [&](const Offer& offer) {
        // The sums saturate because a wrapped total would come out small and look affordable.
        Offer more{.count = offer.count + 1,
                   .exp = SaturatingAdd(offer.exp, BattleRelated::CharacterLevelUpExp(level + offer.count)),
                   .gold = SaturatingAdd(offer.gold, BattleRelated::CharacterLevelUpGold(level + offer.count))};
        more.affordable = exp >= more.exp && gold >= more.gold;
        return more;
    };

    const int levelsLeft = BattleRelated::MainCharacterMaxLevel() - level;
    // The first level is priced outside the loop, so the offer always has a count of at least one
    // and a price to show, even when it is not affordable.
    Offer offer = withOneMore({.count = 0});
    while (takeAll && offer.count < levelsLeft) {
        const Offer more = withOneMore(offer);
        if (!more.affordable) break;
        offer = more;
    }
    return offer;
}

void HeroLevelPanel::Init(Action onAnswered) {
    onAnswered_ = std::move(onAnswered);
    BtnLevelUp->OnClick(this, [this] { OnClickLevelUp(); });
    BtnLevelUpMax->OnClick(this, [this] { OnClickLevelUpMax(); });
    BtnLevelUpInfo->OnClick(this, [] { UIHelper::OpenUI<PopupCharacterLevelInfo>(); });
    RedDotSystem::Instance().Create(kBadge, BtnLevelUp->GetNode(), RedDotSystem::TYPE_SORT::NONE, 0);
}

void HeroLevelPanel::DrawInfo() {
    const int level = UserData<PlayerGrowth>().Level.Get();
    TextLevel->SetText(PageText::Level(level));
    // This has to run before the lines below: both branches set _levelUpCnt and the button state
    // that the count label and the badge read.
    level < BattleRelated::MainCharacterMaxLevel() ? DrawOffer() : DrawCapped();
    TextLevelUpCount->SetText(Format("{0:#,##0}", _levelUpCnt));
    ObjMaxOff->SetActive(!_isLevelUpMax);
    ObjMaxOn->SetActive(_isLevelUpMax);
    RedDotSystem::Instance().SetActive(BtnLevelUp->Interactable(), kBadge, 0);
}

void HeroLevelPanel::DrawOffer() {
    const int level = UserData<PlayerGrowth>().Level.Get();
    const uint64_t exp = UserData<PlayerGoods>().Exp.Get();
    const Offer offer = MakeOffer(level, exp, UserData<PlayerGoods>().Gold.Get(), _isLevelUpMax);
    const uint64_t nextLevelExp = BattleRelated::CharacterLevelUpExp(level);

    _levelUpCnt = offer.count;
    // The bar measures one level while the text shows the whole offer. With 35 experience, a next
    // level at 10 and an offer of 30, the bar is full and the text reads 35 / 30. The comparison
    // also keeps a cost of zero out of the division.
    SliderExp->SetValue(exp >= nextLevelExp ? 1 : static_cast<float>(exp) / static_cast<float>(nextLevelExp));
    TextBarExp->SetText(Format("{0:#,##0} / {1:#,##0}", exp, offer.exp));
    TextLevelUpPrice->SetText(Zun::Utility::NumberUnitAdd(offer.gold, 2));
    BtnLevelUp->SetInteractable(offer.affordable);
}

void HeroLevelPanel::DrawCapped() {
    _levelUpCnt = 1;
    SliderExp->SetValue(1);
    TextBarExp->SetText("");
    TextLevelUpPrice->SetText("MAX");
    BtnLevelUp->SetInteractable(false);
}

void HeroLevelPanel::OnClickLevelUpMax() {
    _isLevelUpMax = !_isLevelUpMax;
    DrawInfo();
}

void HeroLevelPanel::OnClickLevelUp() {
    // The button stays off after the click until a redraw decides its state again.
    BtnLevelUp->SetInteractable(false);
    // The count is captured by value, because a redraw before the reply can change _levelUpCnt.
    const auto onReply = [this, count = _levelUpCnt](const Reply& reply) { ClientCallback(reply, count); };
    Server<HeroRequests>().SendLevelHero(_levelUpCnt, {this, onReply, [this] { DrawInfo(); }});
}

void HeroLevelPanel::ClientCallback(const Reply& reply, int levelupCnt) {
    if (reply.Succeeded()) ApplyNewLevel(levelupCnt);
    // The owner is told after the new level is applied, so what it redraws already shows the new
    // stats.
    onAnswered_();
    DrawInfo();
    if (!reply.Succeeded()) return;

    Burst->Play();
    Zun::PlaySound("btn_level_up");
    if (UserData<PlayerGrowth>().Level.Get() == Zun::Define::Int("review_popup_open_level")) {
        UIHelper::OpenUI<PopupReview>([](PopupReview& popup) { popup.ShowPopup(); });
    }
}
