/*
 * Keeps the top bar of the main screen in step with the player's data. The first showing in a game
 * takes the current session and subscribes each label and slider to its store value, so later
 * changes redraw themselves and the subscriptions end with that session. When a game has loaded,
 * DrawInfo sends the current values out again through the same subscriptions, so there is no
 * second drawing path. Combat power is also remembered from one change to the next, so that a rise
 * or fall can be announced.
 */
#include "screens/main/hud/HUDTop.h"

#include "battle/controller/InGameController.h"
#include "battle/formulas/BattleRelated.h"
#include "engine/animation/Particles.h"
#include "engine/core/Format.h"
#include "engine/render/Image.h"
#include "engine/text/Label.h"
#include "engine/text/Markup.h"
#include "engine/ui/Slider.h"
#include "framework/LocalizeExtention.h"
#include "framework/Utility.h"
#include "framework/popups/PopupToastMessage.h"
#include "framework/screens/UIHelper.h"
#include "player/store/PlayerGoods.h"
#include "player/store/PlayerGrowth.h"
#include "player/store/PlayerProgress.h"
#include "player/store/PlayerRankings.h"
#include "player/store/RunningBattle.h"

REGISTER_SCREEN(HUDTop, "UI/Page/HUDTop", true);

using Zun::Utility::NumberUnitAdd;

namespace {

constexpr float kPowerToastSeconds = 1;

// The two powers must differ, since equal ones would be announced as a fall of 0. The smaller is
// always taken from the larger, because unsigned subtraction would otherwise wrap: from 500 to 450
// reads as down by 50.
void AnnouncePower(uint64_t before, uint64_t now) {
    const bool rose = now > before;
    const std::string text = Format(Zun::GetString(rose ? "common_power_up" : "common_power_down"), NumberUnitAdd(now),
                                    NumberUnitAdd(rose ? now - before : before - now, 1));
    UIHelper::OpenUI<PopupToastMessage>(
        [text](PopupToastMessage& toast) { toast.SetData("", text, kPowerToastSeconds, /*isAnim=*/false); });
}

}  // namespace

void HUDTop::OnShowBefore() {
    UIBase::OnShowBefore();
    // The bar can be shown many times in one game. While the session lives the subscriptions are
    // in place, and adding them again would run each handler twice.
    if (session_.IsAlive()) return;
    session_ = GameRoot::Instance().Session();
    // Cleared before SyncData subscribes, so the first power of this game isn't compared with the
    // last one of the game before.
    _currentCombatPower = 0;
    SyncData();
    InGameController::Instance().OnGameLoaded.Subscribe(session_, [this] { DrawInfo(); });
}

void HUDTop::SyncData() {
    PlayerGoods& goods = UserData<PlayerGoods>();
    PlayerGrowth& growth = UserData<PlayerGrowth>();
    PlayerProgress& progress = UserData<PlayerProgress>();
    PlayerRankings& rankings = UserData<PlayerRankings>();
    RunningBattle& running = UserData<RunningBattle>();
    progress.Name.Subscribe(session_, [this] { DrawName(); });
    rankings.RankColor.Subscribe(session_, [this] { DrawName(); });
    growth.Level.Subscribe(session_, [this](int level) {
        TextMainLevel->SetText(Format("Lv. {0}", level));
        // The experience needed depends on the level, so the bar is redrawn here as well as when
        // Exp changes.
        DrawExp();
    });
    goods.Gold.Subscribe(session_, [this](uint64_t gold) { TextMoney->SetText(NumberUnitAdd(gold)); });
    goods.Sapphire.Subscribe(session_, [this](int count) { TextFreeCash->SetText(Format("{0:#,##0}", count)); });
    goods.Ruby.Subscribe(session_, [this](int count) { TextCash->SetText(Format("{0:#,##0}", count)); });
    goods.Exp.Subscribe(session_, [this] { DrawExp(); });
    running.UIBattleMainCharacterHpCurrent.Subscribe(session_, [this](float share) { SliderHp->SetValue(share); });
    growth.CombatPower.Subscribe(session_, [this](uint64_t power) { DrawCombatPower(power); });
}

void HUDTop::DrawName() {
    // Escaped before the colour tag is added, so markup typed into a name shows as plain text
    // while the tag around it still works.
    const std::string name = Markup::Escape(UserData<PlayerProgress>().Name.Get());
    const std::string& color = UserData<PlayerRankings>().RankColorHex;
    TextUserName->SetText(color.empty() ? name : "<color=#" + color + ">" + name + "</color>");
}

void HUDTop::DrawExp() {
    const auto needed = static_cast<double>(BattleRelated::CharacterLevelUpExp(UserData<PlayerGrowth>().Level.Get()));
    const auto exp = static_cast<double>(UserData<PlayerGoods>().Exp.Get());
    // Zero is tested first, so 0 of 0 gives an empty bar and not an invalid division. 50 of 200
    // gives 0.25, and anything at or above the need fills the bar.
    SliderExp->SetValue(exp == 0 ? 0 : exp >= needed ? 1 : static_cast<float>(exp / needed));
}

void HUDTop::DrawCombatPower(uint64_t power) {
    TextCombatPower->SetText(NumberUnitAdd(power));
    // Stores the new power and keeps the old one in a single step. The old one is 0 right after a
    // game starts, so the first value is shown without a toast.
    const uint64_t before = std::exchange(_currentCombatPower, power);
    // A power of 0 is an account being forgotten, not a loss.
    if (before != 0 && power != 0 && before != power) AnnouncePower(before, power);
    ParticleCombatPower->Play();
}

// Returns a borrowed pointer to an icon that still belongs to the HUD, or null for a type without
// one, so callers have to check it.
Image* HUDTop::GetHudImage(TYPE_HUD_TOP type) const {
    switch (type) {
        case TYPE_HUD_TOP::User: return ImgUserIcon.Get();
        case TYPE_HUD_TOP::Money: return ImgMoney.Get();
        case TYPE_HUD_TOP::FreeCash: return ImgFreeCash.Get();
        case TYPE_HUD_TOP::Cash: return ImgCash.Get();
    }
    return nullptr;
}

// Sets each value to itself and notifies, which runs every subscriber of these properties, not
// only this bar's. The name needs no entry of its own, as the RankColor handler redraws it. Combat
// power comes round unchanged, so it causes no toast.
void HUDTop::DrawInfo() {
    const auto notify = [](auto&... properties) { (properties.SetAndNotify(properties.Get()), ...); };
    PlayerGoods& goods = UserData<PlayerGoods>();
    PlayerGrowth& growth = UserData<PlayerGrowth>();
    PlayerRankings& rankings = UserData<PlayerRankings>();
    notify(growth.CombatPower, rankings.RankColor, growth.Level, goods.Gold, goods.Sapphire, goods.Ruby, goods.Exp);
}
