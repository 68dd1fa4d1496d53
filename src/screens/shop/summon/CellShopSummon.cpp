/*
 * Draws one summon offer in the shop and turns taps on its buttons into summon requests. DrawInfo
 * takes a shared record and redraws everything from it; the other drawing steps read the kind,
 * level, ad count and wait from that record, so it must run first. Countdowns belong to drawn_,
 * which is renewed on each DrawInfo. The free summon has its own one-second timer, and the red dot
 * for it copies the state of the ad button, so the button is drawn before the badge. Requests
 * leave through SendSummon, whose reply runs the owner's callback.
 */
#include "screens/shop/summon/CellShopSummon.h"

#include "engine/animation/Animator.h"
#include "engine/core/Format.h"
#include "engine/reactive/Timer.h"
#include "engine/render/Image.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/layout/LayoutElement.h"
#include "framework/ConfigAsset.h"
#include "framework/LocalizeExtention.h"
#include "framework/Utility.h"
#include "framework/UtilityUI.h"
#include "framework/screens/UIHelper.h"
#include "player/badges/RedDotSystem.h"
#include "player/events/EventHelper.h"
#include "player/rules/ShopHelper.h"
#include "player/store/PlayerGoods.h"
#include "player/store/PlayerQuests.h"
#include "player/store/PlayerShop.h"
#include "screens/RewardedAd.h"
#include "screens/shop/odds/Odds.h"
#include "screens/shop/summon/PopupSummonLvReward.h"
#include "screens/shop/summon/SummonButton.h"
#include "screens/shop/summon/SummonLevelBar.h"
#include "screens/shop/summon/SummonRules.h"
#include "server/requests/ShopRequests.h"
#include "tables/rows/SummonTables.h"
#include "tutorial/ZunTutorialSystem.h"

REGISTER_COMPONENT(CellShopSummon);

using Config::SHOP_SUMMON;
using Zun::GetString;
using Badge = RedDotSystem::TYPE_NOTI;

namespace {

// Tells summons logged from this cell apart from those that the popup logs under its own word.
constexpr char kSpot[] = "shop";
constexpr char kWhite[] = "#FFFFFF";
constexpr int kSecondsPerDay = 24 * 60 * 60;

// The sprite names for the cell's background and title bar.
struct Look {
    const char* background;
    const char* title;
};

// Kinds other than the two event kinds share the plain look.
Look LookOf(SHOP_SUMMON kind) {
    if (kind == SHOP_SUMMON::PICKUP) return {"Common_popup_bg_4_2", "Common_popup_title_1"};
    if (kind == SHOP_SUMMON::SAPPHIRE) return {"Common_popup_bg_4_3", "Common_popup_title_2"};
    return {"Common_popup_bg_4", "Common_popup_title"};
}

// Kinds without a placement of their own yield NONE.
ZunAnalyticsProp::TYPE_AD AdPlacementOf(SHOP_SUMMON kind) {
    using enum ZunAnalyticsProp::TYPE_AD;
    switch (kind) {
        case SHOP_SUMMON::CHARACTER: return SHOP_AD_CHA;
        case SHOP_SUMMON::WEAPON: return SHOP_AD_SWORD;
        case SHOP_SUMMON::ARMOR: return SHOP_AD_ARMOR;
        case SHOP_SUMMON::ACCESSORLES: return SHOP_AD_ACCE;
        default: return NONE;
    }
}

// One row serves the whole cell: cost1 for the single summon, cost2 for the multi summon and
// free_value as the limit on ads.
Zun::SummonCostData CostOf(SHOP_SUMMON kind) {
    return Zun::GetTable<Zun::SummonCost>().GetData(Config::ToInt(kind));
}

// The row is keyed by level and kind together, so the number can change when the record's level
// does.
int SummonsPerAd(const UserShopSummonData& record) {
    return Zun::GetTable<Zun::SummonLevel>().GetData({record.Level, Config::ToInt(record.TypeSummon)}).free_summon;
}

// The place is 1 or 2 here, for the two heroes featured in a season.
std::string PickupHeroName(int season, int place) {
    return UtilityUI::GetItemName(Config::TYPE_ITEM::CARD,
                                  Zun::GetTable<Zun::PickupEvent>().GetData({season, place}).i_idx);
}

}  // namespace

void CellShopSummon::Configure(const LayoutElement& element) {
    ColorBlue = element.Tint("patternColor");
    ColorPurple = element.Tint("sapphirePatternColor");
}

void CellShopSummon::OnCreate() {
    BtnInfo->OnClick(this, [this] { OnClickSummonInfo(); });
    BtnSummonLvReward->OnClick(this, [this] {
        // The popup shares this cell's record rather than getting a copy. The pointer is read at
        // the tap, so it is the one from the latest DrawInfo.
        UIHelper::OpenUI<PopupSummonLvReward>([record = _userShopSummonData](auto& popup) { popup.Show(record); });
    });
    // The cost is looked up at the tap, because the kind may have changed since the handler was
    // attached.
    BtnSummonOne->Btn->OnClick(this, [this] { OnClickSummon(1, CostOf(Kind()).cost1); });
    BtnSummon->Btn->OnClick(this, [this] { OnClickSummon(SummonRules::MultiCount(), CostOf(Kind()).cost2); });
    BtnSummonAd->OnClick(this, [this] { OnClickSummonAd(); });
    UserData<PlayerGoods>().OnGemsChanged(this, [this] {
        // Gems can change before the first DrawInfo, when there is no record for Kind() to read. A
        // hidden cell skips the redraw too.
        if (_userShopSummonData && ActiveInHierarchy()) DrawButtons();
    });
}

void CellShopSummon::DrawInfo(std::shared_ptr<UserShopSummonData> record) {
    _userShopSummonData = std::move(record);
    _waitTime = _userShopSummonData->AdsCoolTime;
    // Ends the countdowns of the previous draw. Otherwise two ad timers could run down the same
    // wait, and an old event could go on writing into the labels.
    drawn_.Renew();

    DrawHeader();
    // The event steps come after the header because they overwrite some of what it sets, such as
    // the description or the icon.
    if (Kind() == SHOP_SUMMON::PICKUP) DrawSummonPickupInfo();
    if (Kind() == SHOP_SUMMON::SAPPHIRE) DrawSummonSapphireInfo();
    DrawButtons();
    if (_waitTime > 0) StartTimerSec();
    // The ad badge is read from the button's state, so this must follow DrawButtons and the
    // timer's first tick.
    DrawRedDot();
    SettingTutorial();
}

// Needs a record, so nothing that calls it may run before DrawInfo.
SHOP_SUMMON CellShopSummon::Kind() const {
    return _userShopSummonData->TypeSummon;
}

void CellShopSummon::DrawHeader() {
    const std::optional<float> discount = SummonRules::Discount();
    ImgSummonEvent->SetActive(discount.has_value());
    // An empty discount only hides the banner and leaves its old text in place.
    if (discount)
        TextSummonEvent->SetText(Format(GetString("common_event_sale"), Zun::Utility::PercentValue(*discount)));

    const bool isSapphire = Kind() == SHOP_SUMMON::SAPPHIRE;
    ImgBg->SetSprite(Config::GetUIImage(LookOf(Kind()).background));
    ImgBgTitle->SetSprite(Config::GetUIImage(LookOf(Kind()).title));
    ImgBgPattern->SetColor(isSapphire ? ColorPurple : ColorBlue);
    ImgSummonIcon->SetSprite(Config::GetShopImage(Format("shop_summon_icon_{0}", Kind())));
    TextInfoTitle->SetText(GetString(Format("str_summon_type{0}", Kind())));
    // The event kinds' descriptions are patterns, filled in once their event is known.
    TextInfoDesc->SetText(Kind() == SHOP_SUMMON::PICKUP ? "" : SummonRules::Description(Kind()));
    // The sapphire kind swaps the single description for a block with its own description, time,
    // odds and notice.
    TextInfoDesc->SetActive(!isSapphire);
    ObjSapphireInfo->SetActive(isSapphire);

    LevelBar->DrawInfo(*_userShopSummonData);
    BtnSummonLvReward->SetActive(SummonRules::HasLevel(Kind()));
    AnimSummonLvReward->SetBool(Config::ANIM_ISON, SummonRules::IsSummonLvRewardAble(*_userShopSummonData));
}

void CellShopSummon::DrawButtons() {
    const Zun::SummonCostData cost = CostOf(Kind());
    BtnSummonOne->DrawInfo(Kind(), 1, cost.cost1);
    BtnSummon->DrawInfo(Kind(), SummonRules::MultiCount(), cost.cost2, SummonRules::TicketCount(Kind()));
    // Each button is asked only after DrawInfo has given it the new count and cost. A change in
    // gems comes through here again, so buttons open or lock without a full redraw.
    for (const SummonButton* button : {BtnSummonOne.Get(), BtnSummon.Get()})
        button->Btn->SetInteractable(button->IsAffordable());

    BtnSummonAd->SetActive(Kind() == SHOP_SUMMON::CHARACTER || SummonRules::HasLevel(Kind()));
    TextSummonAd->SetText(Format(GetString("common_count_text"), SummonsPerAd(*_userShopSummonData)));
    TextSummonAdFreeCount->SetText(Format("{0}/{1}", _userShopSummonData->AdsCount, cost.free_value));
    DrawAdButton();
}

void CellShopSummon::DrawSummonPickupInfo() {
    std::shared_ptr<PickupSummonEventListData> event;
    GorvaneHelpers::EventHelper::TryGetEventData(Config::TYPE_EVENT::PICKUP_SUMMON_EVENT, event);
    // With no event the description stays empty, as the header left it.
    if (!event) return;

    // The names are worked out once and captured by value, since the countdown rewrites the whole
    // label at each change.
    const std::string heroes =
        Format(SummonRules::Description(Kind()), PickupHeroName(event->Season, 1), PickupHeroName(event->Season, 2));
    event->EndSeconds.Subscribe(drawn_, [this, heroes](int seconds) {
        TextInfoDesc->SetText(
            heroes + "\n" + GetString("common_pickup_event_end_date") +
            UtilityUI::GetTimeStringFormattingByLocalize(seconds, Config::TimeOfDay::All, kWhite, true));
    });
}

void CellShopSummon::DrawSummonSapphireInfo() {
    const auto event = GameRoot::Instance().EventSystem().GetEventData(Config::TYPE_EVENT::SAPPHIRE_SUMMON_EVENT);
    Zun::SapphireSummonData season;
    if (!event || !GorvaneHelpers::ShopHelper::SummonHelper::SapphireSummonValidate(season)) return;

    const UserSapphireSummonData& state = UserData<PlayerShop>().UserSapphireSummon;
    if (const auto top = state.ProbabilityList.find(Config::TYPE_GRADE::UR); top != state.ProbabilityList.end()) {
        // The grade's total includes the featured hero, so the share of the others is the
        // difference. With a total of 3 and a featured chance of 1, the text gets 1 and 2.
        const float featured = Zun::Utility::FromBasisPoint(static_cast<float>(season.i_prob));
        TextSummonProbabilityDesc->SetText(
            Format(GetString("sapphire_summon_chance"), featured, UtilityUI::GetFloatingPoint(top->second - featured)));
    }

    const std::string hero = UtilityUI::GetItemName(Config::TYPE_ITEM::CARD, season.i_pick_idx);
    ImgSummonIcon->SetSprite(Config::GetShopImage(Format("shop_summon_icon_{0}_{1}", Kind(), season.i_pick_idx)));
    TextSummonInfoDesc->SetText(Format(SummonRules::Description(Kind()), hero));
    event->EndSeconds.Subscribe(drawn_, [this](int seconds) {
        TextSummonInfoTime->SetText(
            Format(GetString("due_day_time_minute"),
                   UtilityUI::GetTimeStringFormattingByLocalize(seconds, Config::TimeOfDay::D_H_M_S, kWhite, false)));
    });
    // Counts down to the featured hero: with a pick point of 80 and a count of 78 the notice says
    // 2, and at 80 it changes to the text that names the hero.
    const int untilCertain = season.i_pick_point - state.URSummonCount;
    TextSummonNotice->SetText(untilCertain == 0 ? Format(GetString("sapphire_summon_pickup_info2"), hero)
                                                : Format(GetString("sapphire_summon_pickup_info"), untilCertain));
}

void CellShopSummon::StartTimerSec() {
    // The subscription is stored before the first tick, because a wait of 1 reaches zero in that
    // tick and disposes of it. Ticking at once fills the label without a second's delay.
    _disposable = Timer::Every(drawn_, Config::ONE, [this] { TickAdTimer(); });
    TickAdTimer();
}

void CellShopSummon::TickAdTimer() {
    // A wait of 3725 seconds is shown as 01:02:05. Whole days are dropped, as the label has no
    // place for them.
    const TimeSpan left = TimeSpan::FromSeconds(_waitTime % kSecondsPerDay);
    TextAdTimer->SetText(Format("{0:D2}:{1:D2}:{2:D2}", left.Hours(), left.Minutes(), left.Seconds()));
    // The record counts down too, or the next redraw would start the wait all over again.
    _userShopSummonData->AdsCoolTime = --_waitTime;
    if (_waitTime > 0) return;
    // At zero the timer stops itself. The button is then redrawn before the badge that copies its
    // state.
    _disposable.Dispose();
    DrawAdButton();
    DrawRedDot();
}

void CellShopSummon::DrawAdButton() {
    // Needs both the wait to be over and ads to be left: with a free_value of 3, a count of 2
    // still opens the button and a count of 3 locks it.
    BtnSummonAd->SetInteractable(_waitTime <= 0 && _userShopSummonData->AdsCount < CostOf(Kind()).free_value);
    ObjAdTimer->SetActive(_waitTime > 0);
}

void CellShopSummon::SettingRedDot() {
    // Creates the badges once per cell; a negative id means that they do not exist yet. The id is
    // kept even if the cell later changes place, so later calls address the same badges.
    if (badgeId_ >= 0) return;
    badgeId_ = GetNode().SiblingIndex();
    RedDotSystem& badges = RedDotSystem::Instance();
    badges.Create({.Type = Badge::SHOP_OK_AD_SUMMON, .Id = badgeId_, .Parent = &BtnSummonAd->GetNode()});
    badges.Create({.Type = Badge::SHOP_OK_SUMMON_LV_REWARD, .Id = badgeId_, .Parent = &BtnSummonLvReward->GetNode()});
    // Registered only from DrawRedDot, which DrawInfo reaches with the record already set, so the
    // redraw has one to read.
    badges.SetDraw(this, RedDotSystem::TYPE_DRAW::DRAW_SHOP, [this] { DrawRedDot(); });
}

void CellShopSummon::DrawRedDot() {
    SettingRedDot();
    RedDotSystem& badges = RedDotSystem::Instance();
    badges.SetActive(BtnSummonAd->Interactable(), Badge::SHOP_OK_AD_SUMMON, badgeId_);
    badges.SetActive(SummonRules::IsSummonLvRewardAble(*_userShopSummonData), Badge::SHOP_OK_SUMMON_LV_REWARD,
                     badgeId_);
}

void CellShopSummon::SettingTutorial() {
    // The tutorial points at the character summon alone, so cells of other kinds must not claim
    // its target.
    if (Kind() != SHOP_SUMMON::CHARACTER) return;
    constexpr auto kTarget = TYPE_NAVIGATOR::BOTTOM_PAGESHOP_BUTTON_SUMMON;
    ZunTutorialSystem& tutorial = GameRoot::Instance().TutorialSystem();
    auto* list = GetNode().GetComponentInParent<ScrollView>();
    tutorial.BindWithTutorialElement(kTarget, BtnSummonOne->GetNode(), BtnSummonOne->Btn->PointerDown());
    // The arrow depends on the button being visible. A cell outside a scroll view passes null for
    // the list.
    tutorial.SetArrowTracker(
        kTarget, [this] { return BtnSummonOne->ActiveInHierarchy(); }, list ? &list->GetNode() : nullptr);
}

void CellShopSummon::OnClickSummon(int count, int cost) {
    // The summon is logged right after the request is made, without waiting for the reply.
    SendSummon(count, /*isAds=*/false);
    SummonRules::LogPaidSummon(Kind(), kSpot, count, cost);
}

void CellShopSummon::OnClickSummonAd() {
    const auto summon = [this] {
        // How many summons an ad gives is up to the server.
        SendSummon(1, /*isAds=*/true);
        UserData<PlayerQuests>().AddQuestCount(Config::TYPE_QUEST::AD_VIEW, 1, /*isSet=*/false);
    };
    // The log uses the table's count for the level, not the 1 that the request carries.
    const auto report = [this] { SummonRules::LogSummon(Kind(), kSpot, SummonsPerAd(*_userShopSummonData)); };
    RewardedAd::Watch(GameRoot::Instance().Session(), AdPlacementOf(Kind()), summon, report);
}

void CellShopSummon::SendSummon(int count, bool isAds) {
    Server<ShopRequests>().SendSummonShop(Kind(), count, isAds, ReplyCallback::Waiting(this, [this] {
                                              // Works on a copy, so the function that is running
                                              // stays alive even if it sets a new callback on this
                                              // cell. An empty callback is skipped.
                                              if (const Action callback = _callback) callback();
                                          }));
}

void CellShopSummon::OnClickSummonInfo() {
    Odds::Open(Kind(), _userShopSummonData->Level);
}
