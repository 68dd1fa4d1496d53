// The gold offer for watching an ad, and the button of the timed offers.

#include "battle/formulas/BattleRelated.h"
#include "engine/animation/Animator.h"
#include "engine/core/Format.h"
#include "engine/core/Saturate.h"
#include "engine/reactive/Timer.h"
#include "engine/render/Image.h"
#include "engine/text/Label.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "framework/ConfigAsset.h"
#include "framework/Utility.h"
#include "framework/UtilityUI.h"
#include "player/records/UserTimingPackageData.h"
#include "player/store/PlayerBuffs.h"
#include "player/store/PlayerGoods.h"
#include "player/store/PlayerProgress.h"
#include "player/store/PlayerQuests.h"
#include "player/store/PlayerShop.h"
#include "screens/RewardedAd.h"
#include "screens/main/effects/InGameUIController.h"
#include "screens/main/hud/HUDMain.h"
#include "server/requests/RewardRequests.h"
#include "tables/Tables.h"
#include "tables/rows/Define.h"
#include "tables/rows/ShopTables.h"

using Config::TYPE_AD_EVENT;
using Zun::Define;

namespace {

constexpr double kSecondsPerMinute = 60;

}  // namespace

// Starts the offers for a new game. The gold offer isn't checked at once: the first check comes
// with the timer, which is tied to session_ and so ends with the game.
void HUDMain::SettingAdEvent() {
    // What the last game had on offer is not this one's.
    SlideAdReward->SetActive(false);
    // Forced, because index 0 may also be the one shown last, and the icon would then be left as
    // the last game drew it.
    DrawTimingPackageInfo(0, true);
    // The table holds minutes and the timer takes seconds, so a cool time of 5 checks every 300
    // seconds.
    Timer::Every(session_, Define::Float("ad_gold_cooltime") * kSecondsPerMinute, [this] { CheckGoldOffer(); });
}

void HUDMain::CheckGoldOffer() {
    const PlayerBuffs& buffs = UserData<PlayerBuffs>();
    const PlayerGoods& goods = UserData<PlayerGoods>();
    const PlayerProgress& progress = UserData<PlayerProgress>();
    // The limit is inclusive: with a limit of 5, the offer stops once 5 ads are counted.
    if (Define::Float("ad_gold_limit_value") <= buffs.AdGoldWachingCount.Get()) return;
    const uint64_t perKill =
        BattleRelated::BattleStageGoldDrop(progress.BattleChapter.Get(), progress.BattleStage.Get());
    // Only a player short of gold gets the offer. At 200 gold a kill and a condition of 100 the
    // threshold is 20000, so 19999 qualifies and 20000 doesn't. Saturate keeps a product too large
    // for the integer at its maximum, as a plain cast would be undefined.
    if (goods.Gold.Get() >= Saturate<uint64_t>(Define::Float("ad_gold_condition") * static_cast<float>(perKill)))
        return;
    OnRewardAdEvent(TYPE_AD_EVENT::GOLD, 0, SaturatingMultiply(perKill, Define::Count("ad_gold_value")));
}

void HUDMain::OnRewardAdEvent(TYPE_AD_EVENT type, int idx, uint64_t count) {
    // Remembered for ShowRewardAd, which is called by a tap and has no type of its own.
    _typeAdEvent = type;
    DrawRewardUI(type, idx, count);
    SlideAdReward->SetActive(true);
    // The earlier tween is stopped before the value is reset. Left running, it would keep moving
    // the slider, and its completion would hide the new offer too early.
    Tweens::Kill(SlideAdReward.Get());
    SlideAdReward->SetValue(1);
    Tweens::Slide(*SlideAdReward, 0, Define::Float("ad_gold_time")).SetEase(Ease::Linear).OnComplete([this] {
        SlideAdReward->SetActive(false);
    });
}

// Draws only gold offers and takes no account of the index. For another type the icon and text
// stay as they were.
void HUDMain::DrawRewardUI(TYPE_AD_EVENT type, int, uint64_t count) {
    if (type != TYPE_AD_EVENT::GOLD) return;
    ImgRewardTicketIcon->SetActive(false);
    ImgRewardGoldIcon->SetActive(true);
    ImgRewardGoldIcon->SetSprite(Config::GetUIImage("common_gold_02"));
    TextRewardText->SetText(Zun::Utility::NumberUnitAdd(count));
}

// The reward, the AD_VIEW quest step and the hiding of the offer all happen in the callback handed
// to Watch, not at the tap.
void HUDMain::ShowRewardAd() {
    RewardedAd::Watch(session_, ZunAnalyticsProp::TYPE_AD::AD_POPUP, [this] {
        RewardAd(_typeAdEvent);
        UserData<PlayerQuests>().AddQuestCount(Config::TYPE_QUEST::AD_VIEW, Config::ONE, /*isSet=*/false);
        SlideAdReward->SetActive(false);
    });
}

// Sends the chapter and stage but not the amount, so the count drawn on the offer is for display
// only. The gold effect plays only on a successful reply.
void HUDMain::RewardAd(TYPE_AD_EVENT type) {
    if (type != TYPE_AD_EVENT::GOLD) return;
    const auto onReply = [](const Reply& reply) {
        if (reply.Succeeded()) InGameUIController::Instance().ShowRewardGoldUIEffect();
    };
    Server<RewardRequests>().SendClientReward(Config::TYPE_CLIENT_REWARD::GOLD,
                                              UserData<PlayerProgress>().BattleChapter.Get(),
                                              UserData<PlayerProgress>().BattleStage.Get(), {session_, onReply});
}

void HUDMain::DrawTimingPackageInfo(int packageIndex, bool isForceUpdate) {
    // The new index is stored even when it is out of range. After -1 has hidden the button, a
    // return to 0 therefore counts as a change and draws it again.
    const int shownIndex = std::exchange(_timingPackagePageIndex, packageIndex);
    const auto& offers = UserData<PlayerShop>().UserTimingPackage;
    if (packageIndex < 0 || packageIndex >= offers.Count()) return BtnEventTimingPackage->SetActive(false);

    const UserTimingPackageData& offer = *offers[packageIndex];
    // The time left is refreshed on every call. The lookup and icon below are redone only for
    // another offer or when forced, which keeps repeated calls cheap.
    TextEventTimingPackage->SetText(UtilityUI::GetTimeStringFormattingDynamic(offer.EndTimeSecondsProperty.Value()));
    if (packageIndex == shownIndex && !isForceUpdate) return;

    const int hero = Zun::GetTable<Zun::TimingPackage>().GetData(offer.PackageIndex).condition1;
    // A hero of 0 means the offer has no icon to show, so the button is hidden.
    BtnEventTimingPackage->SetActive(hero != 0);
    if (hero == 0) return;
    ImgEventTimingPackage->SetSprite(Config::GetUIImage(Format("common_icon_{0}", hero)));
    AnimEventTimingPackage->SetBool(Config::ANIM_ISON, true);
}
