/*
 * Buys levels of a stat for gold while its button is held. Hold repeats UpGrade, which books the
 * purchase locally at once and adds it to unsent_. SendUpGrade then sends the sum as one request
 * when the button is released, the cell is disabled or the next purchase cannot be made. A failure
 * is undone by TakeBack, and the page learns of the stages through UpGradeState, UpGradeBlock and
 * FinishUpgrade. Create must run first, as it sets page_ and _typeState.
 */
#include "screens/main/pages/growth/CellStatUpgrade.h"

#include "battle/StatGold.h"
#include "battle/controller/InGameController.h"
#include "battle/units/MainCharacter.h"
#include "engine/reactive/Timer.h"
#include "engine/render/Image.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "framework/ConfigAsset.h"
#include "framework/GameRoot.h"
#include "framework/Utility.h"
#include "framework/UtilityUI.h"
#include "framework/pools/PoolSystem.h"
#include "framework/sound/SoundPlayer.h"
#include "player/badges/RedDotSystem.h"
#include "player/store/PlayerGoods.h"
#include "player/store/PlayerGrowth.h"
#include "screens/main/effects/RushObjectFx.h"
#include "screens/main/pages/PageText.h"
#include "screens/main/pages/UpgradeBurst.h"
#include "screens/main/pages/growth/PageGroth.h"
#include "server/requests/HeroRequests.h"
#include "tables/rows/Define.h"
#include "tutorial/ZunTutorialSystem.h"

REGISTER_COMPONENT(CellStatUpgrade);

namespace {

using Config::ToInt;
using Config::TYPE_BUFF;
using Config::TYPE_GROTH;
using Config::TYPE_STAT_BASE;

constexpr auto kBadge = RedDotSystem::TYPE_NOTI::GROTH_COMPLETE_GOLD;
constexpr double kRepeatSeconds = 0.05;
constexpr double kReplySettleSeconds = 0.5;
constexpr float kCoinSize = 45;
constexpr float kCoinSeconds = 0.2f;

struct StatInfo {
    const char* nameKey;
    const char* maxLevelKey;
    /// The buff whose percent notation it takes; NONE for a plain number.
    TYPE_BUFF percentOf = TYPE_BUFF::NONE;
};

/// By TYPE_STAT_BASE.
constexpr std::array<StatInfo, ToInt(TYPE_STAT_BASE::END)> kStats{{
    {"str_stat_atk", "c_akt_max_level"},
    {"str_stat_crt_prob", "c_crt_prob_max_level", TYPE_BUFF::CRT_PROB_PER_INCREMENT},
    {"str_stat_crt_value", "c_crt_dmg_max_level", TYPE_BUFF::CRT_DMG_PER_INCREMENT},
    {"str_stat_atk_speed", "c_atk_speed_max_level"},
    {"str_stat_hp", "c_hp_max_level"},
    {"str_stat_hp_healing", "c_hp_healing_max_level"},
}};

// Stats without a percent notation are written as grouped whole numbers, 12345 as "12,345"; the
// others use a separate percent formula.
std::string ValueText(TYPE_STAT_BASE type, int level) {
    const TYPE_BUFF percentOf = kStats.at(ToInt(type)).percentOf;
    if (percentOf == TYPE_BUFF::NONE) return Format("{0:#,##0}", BattleRelated::StatValue(type, level));
    return UtilityUI::AddPercent(percentOf, BattleRelated::StatValuePercent(type, level));
}

}  // namespace

int CellStatUpgrade::StatGrothLevel(TYPE_GROTH tab) {
    return tab == TYPE_GROTH::X1 ? 1 : Zun::Define::Int(Format("spd_lvup_{0}", tab));
}

void CellStatUpgrade::Create(PageGroth& page, TYPE_STAT_BASE type) {
    page_ = &page;
    _typeState = type;
    GetNode().SetName(Format("Stat{0}", type));
    BtnUpgrade->PointerDown().Subscribe(this, [this] {
        if (acceptsPresses_) hold_ = StartRoutine(Hold());
    });
    // A release without a purchase behind it is harmless, because SendUpGrade returns when unsent_
    // is empty.
    BtnUpgrade->PointerUp().Subscribe(this, [this] { EndHold(); });
    SettingRedDot();
    SettingTutorial();
}

void CellStatUpgrade::SettingRedDot() {
    RedDotSystem& badges = RedDotSystem::Instance();
    // The id must exist before DrawInfo runs, because that ends by setting the badge under it.
    _redDotId = badges.Create({.Type = kBadge, .IsUpdateId = true});
    DrawInfo(TYPE_GROTH::X1);
    // A change of gold alters what can be paid but not the price, so the badge is judged against
    // the purchase that the last DrawInfo stored.
    UserData<PlayerGoods>().Gold.Changed().Subscribe(this, [this] { DrawRedDot(); });
    badges.SetDraw(this, RedDotSystem::TYPE_DRAW::DRAW_GROTH, [this] {
        // Left alone while an upgrade is under way. On a hidden page the cell goes back to X1, so
        // the badge then tells whether a single level can be bought.
        if (!page_->IsUpgradeState()) DrawInfo(page_->ActiveInHierarchy() ? _typeGroth : TYPE_GROTH::X1);
    });
}

void CellStatUpgrade::SettingTutorial() {
    if (_typeState != TYPE_STAT_BASE::ATK) return;
    constexpr auto kNavigator = TYPE_NAVIGATOR::BOTTOM_PAGEGROTH_BUTTON_ATK;
    ZunTutorialSystem& tutorial = GameRoot::Instance().TutorialSystem();
    tutorial.BindWithTutorialElement(kNavigator, BtnUpgrade->GetNode(), BtnUpgrade->PointerClick());
    tutorial.SetArrowTracker(
        kNavigator, [this] { return BtnUpgrade->ActiveInHierarchy(); }, page_->ScrollRect.Get());
}

int CellStatUpgrade::Level() const {
    return UserData<PlayerGrowth>().GetUserStat(_typeState);
}

int CellStatUpgrade::MaxLevel() const {
    return Zun::Define::Int(kStats.at(ToInt(_typeState)).maxLevelKey);
}

CellStatUpgrade::Purchase CellStatUpgrade::UpgradeValue() const {
    // Cut to what is left below the cap: at level 97 of 100 with a step of 10, three levels are
    // bought and priced. At the cap the purchase is empty, and CanBuy refuses it.
    const int levels = std::min(StatGrothLevel(_typeGroth), MaxLevel() - Level());
    return levels > 0 ? Purchase{levels, BattleRelated::StatGold(_typeState, Level(), levels)} : Purchase{};
}

bool CellStatUpgrade::CanBuy(Purchase purchase) {
    return purchase.levels > 0 && UserData<PlayerGoods>().Gold.Get() >= purchase.gold;
}

void CellStatUpgrade::DrawInfo(TYPE_GROTH tab) {
    _typeGroth = tab;
    _upGradeValue = UpgradeValue();
    const bool isCapped = Level() >= MaxLevel();
    const std::string capped = Zun::GetString("common_level_max");

    ImgIcon->SetSprite(Config::GetIconStat(Format("i_skill_passive_{0}", _typeState)));
    TextStatName->SetText(Zun::GetString(kStats.at(ToInt(_typeState)).nameKey));
    TextStatLevel->SetText(isCapped ? capped : PageText::Level(Level()));
    TextStat->SetText(ValueText(_typeState, Level()));
    TextPrice->SetText(isCapped ? capped : Zun::Utility::NumberUnitAdd(_upGradeValue.gold, 2));
    BtnUpgrade->SetInteractable(CanBuy(_upGradeValue));
    DrawRedDot();
}

void CellStatUpgrade::DrawRedDot() const {
    RedDotSystem::Instance().SetActive(CanBuy(_upGradeValue), kBadge, _redDotId);
}

// Breaks off a hold without sending it: what was booked but not yet sent is taken back. This
// differs from EndHold, which sends it.
void CellStatUpgrade::PointEvent(bool isAble, bool initMaster) {
    hold_.Dispose();
    acceptsPresses_ = isAble;
    UserData<PlayerGoods>().UpGradeTotalAbilityGold = 0;
    // Emptied before the refund, so that a later EndHold has nothing left to send.
    if (const Purchase dropped = std::exchange(unsent_, {}); dropped.levels > 0) TakeBack(dropped);
    if (initMaster) MainStatSync();
}

void CellStatUpgrade::OnDisable() {
    // Hiding the cell counts as a release, so purchases booked so far are still sent.
    EndHold();
}

Routine CellStatUpgrade::Hold() {
    // The first purchase comes at once and the next ones 0.05 seconds apart, about 20 a second.
    // UpGrade shuts the button when no further purchase is possible, and that ends the loop.
    while (BtnUpgrade->Interactable()) {
        UpGrade();
        co_await Wait::Seconds(kRepeatSeconds);
    }
}

void CellStatUpgrade::EndHold() {
    hold_.Dispose();
    SendUpGrade();
}

void CellStatUpgrade::UpGrade() {
    // Worked out again and not taken from _upGradeValue, as the level may have changed since the
    // last draw.
    const Purchase purchase = UpgradeValue();
    if (!CanBuy(purchase)) return BtnUpgrade->SetInteractable(false);
    if (purchase.gold == 0) return;

    Zun::PlaySound("btn_level_up");
    page_->UpGradeState(true);
    // Kept with the purchase, so that SendUpGrade can drop the batch if this session has ended by
    // then.
    session_ = GameRoot::Instance().Session();
    unsent_.levels += purchase.levels;
    unsent_.gold += purchase.gold;
    UserData<PlayerGoods>().UpGradeTotalAbilityGold = unsent_.gold;
    UserData<PlayerGrowth>().UserStatUp(_typeState, purchase.gold, purchase.levels);

    // Must follow the booking, so that the new level, the next price and the button's state are
    // drawn.
    DrawInfo(_typeGroth);
    // When no further purchase is possible the batch goes out now, and the release that follows
    // finds unsent_ empty.
    if (!BtnUpgrade->Interactable()) SendUpGrade();
    ShowEffect();
}

void CellStatUpgrade::SendUpGrade() {
    // The exchange empties unsent_ before anything is sent, so the same levels cannot go out
    // twice. Three purchases of 10 levels in one hold become a single request for 30.
    const Purchase sent = std::exchange(unsent_, {});
    if (sent.levels == 0 || !session_.IsAlive()) return;
    page_->UpGradeBlock();
    UserData<PlayerGoods>().UpGradeTotalAbilityGold = 0;

    // A gold total that arrives meanwhile has never had the price taken off, so there is then nothing to refund.
    const auto goldOwed = [sent, left = UserData<PlayerGoods>().Gold.Get()] {
        // If 900 is left after paying 100 and the total still reads 900, the 100 is owed; if it
        // reads anything else, nothing is.
        return UserData<PlayerGoods>().Gold.Get() == left ? sent.gold : 0;
    };
    const auto onReply = [this, goldOwed](const Reply& reply) {
        // After a refusal the true levels have been read again already.
        if (!reply.Succeeded()) TakeBack({.levels = 0, .gold = goldOwed()});
        // The page is released half a second after the reply, whether that was a success or a
        // refusal.
        Timer::After(session_, kReplySettleSeconds, WhileAlive(this, [this] { CallbackUpGrade(); }));
    };
    const auto onGiveUp = [this, sent, goldOwed] {
        // Without a reply the levels have not been read again, so they are taken back along with
        // the gold. If the session has ended there is nothing to restore, but the page still has
        // to be released.
        if (session_.IsAlive()) TakeBack({sent.levels, goldOwed()});
        page_->FinishUpgrade();
    };
    Server<HeroRequests>().SendLevelUpAbility(_typeState, sent.levels, {this, onReply, onGiveUp});
}

void CellStatUpgrade::CallbackUpGrade() {
    // Runs after a refusal too, so the hero takes up whatever level now stands.
    MainStatSync();
    page_->FinishUpgrade();
}

void CellStatUpgrade::TakeBack(Purchase purchase) const {
    // A negative count at a price of 0 undoes the levels alone. The gold is returned separately,
    // since after a refusal it may be owed without any levels.
    UserData<PlayerGrowth>().UserStatUp(_typeState, 0, -purchase.levels);
    UserData<PlayerGoods>().EarnGoods(Config::TYPE_GOODS::GOLD, purchase.gold);
}

void CellStatUpgrade::MainStatSync() const {
    // Without a hero in play there is nothing to update.
    if (MainCharacter* hero = InGameController::Hero()) hero->ApplyUpgradeStat(_typeState);
}

void CellStatUpgrade::ShowEffect() {
    GameRoot::Instance().PoolSystem().GetPoolObject<RushObjectFx>([this](RushObjectFx& coin) {
        coin.SetSize(kCoinSize, kCoinSize);
        coin.DrawInfo(Config::TYPE_ITEM::GOODS, ToInt(Config::TYPE_GOODS::GOLD));
        // The burst waits for the coin to arrive. The callback holds the coin by reference, so it
        // must not go back to the pool before then.
        coin.MoveTo(ImgPrice->WorldPosition(), ImgIcon->GetNode().WorldPosition(), kCoinSeconds, Ease::Linear,
                    [this, &coin] {
                        Burst->Play();
                        GameRoot::Instance().PoolSystem().ReturnPoolObject(coin);
                    });
    });
}
