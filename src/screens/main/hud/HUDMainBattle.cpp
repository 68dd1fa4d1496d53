// The stage banner, and the bars and timers that it leaves at the top.

#include "battle/controller/InGameController.h"
#include "battle/units/ArenaCharacter.h"
#include "battle/units/UnitScreens.h"
#include "engine/animation/Animator.h"
#include "engine/core/Format.h"
#include "engine/core/Saturate.h"
#include "engine/render/Image.h"
#include "engine/text/Label.h"
#include "engine/text/Markup.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "framework/ConfigAsset.h"
#include "framework/LocalizeExtention.h"
#include "framework/Utility.h"
#include "framework/screens/UIHelper.h"
#include "framework/sound/SoundPlayer.h"
#include "player/UserDataPart.h"
#include "player/records/PlayerBuild.h"
#include "player/rules/ContentHelper.h"
#include "player/store/DeviceRecords.h"
#include "player/store/PlayerArena.h"
#include "player/store/PlayerProgress.h"
#include "player/store/RunningBattle.h"
#include "screens/main/hud/HUDMain.h"
#include "tables/Tables.h"
#include "tables/rows/StageTables.h"

using Config::TYPE_BATTLE;
using Config::TYPE_DUNGEON;
using Zun::GetString;

namespace {

// SettingBattleInfo chooses between these two places for ObjTimer on every call, so an arena's
// place does not linger into the next kind of battle.
constexpr Vec2 kTimerPlace{0, -125};
constexpr Vec2 kArenaTimerPlace{0, -170};

// ShowBanner picks one of the first three lengths. PlayBanner adds the count-down on top of it in
// an arena battle without a boss, so there the callback comes after 1 + 2 = 3 seconds.
constexpr float kShortBannerSeconds = 1;
constexpr float kBannerSeconds = 2;
constexpr float kLongBannerSeconds = 3;
constexpr float kCountDownSeconds = 2;

bool IsGoodsDungeon(TYPE_DUNGEON type) {
    return type == TYPE_DUNGEON::GOLD || type == TYPE_DUNGEON::EXP;
}

std::string PercentText(float share) {
    // A negative share reads as 0%. There is no upper limit here, so a caller that must not show
    // more than 100% has to cap the share first, as DrawKillBar does.
    return Format("{0}%", std::max(Saturate<int>(Zun::Utility::PercentValue(share)), 0));
}

/// The opponent's link gauge says what it is, for it stands right under the opponent's health.
std::string EnemyLinkText(float share) {
    return Format(GetString("arena_enemy_link_gauge"), PercentText(share));
}

std::string SecondsText(float seconds) {
    // Time below zero is held at zero and keeps its decimal, unlike the bare "0" that
    // OnBattleTimer writes for a dungeon or an advancement that is over.
    return Format("{0:N1}", std::max(seconds, 0.f));
}

/// The lowest hero level that the chosen floor of a gold or experience dungeon is meant for.
int FirstLevelOfBand() {
    const auto& run = UserData<RunningBattle>().DungeonBattleData;
    int level = Config::ONE;
    // Relies on the table's order: each earlier row of the same dungeon moves the start to one
    // past its floor. With floors 10, 20 and 30 and the third chosen, the result is 21; for the
    // first row it stays at Config::ONE.
    for (const Zun::DungeonData& row : Zun::GetTable<Zun::Dungeon>().DataList()) {
        if (row.idx != Config::ToInt(UserData<RunningBattle>().TypeDungeon)) continue;
        if (row.floor == run.DungeonFloor && row.stage == run.DungeonStage) break;
        level = row.floor + 1;
    }
    return level;
}

bool IsOnLastStage() {
    // The last row of the table counts as the end of the game's stages, so the rows must stay in
    // order. An empty table gives false, which also keeps back() from being called on it.
    const auto& stages = Zun::GetTable<Zun::BattleStage>().DataList();
    return !stages.empty() && UserData<PlayerProgress>().BattleChapter.Get() >= stages.back().chapter &&
           UserData<PlayerProgress>().BattleStage.Get() >= stages.back().stage;
}

/// Lasting until the end wins every dungeon but the one for equipment.
void EndDungeonOnTime() {
    const TYPE_DUNGEON type = UserData<RunningBattle>().TypeDungeon;
    InGameController::Instance().DungeonClear(type == TYPE_DUNGEON::DEFENSE || IsGoodsDungeon(type));
}

/// A tie goes to the player.
void EndArenaOnTime() {
    InGameController& battle = InGameController::Instance();
    // Both fighters are dereferenced for the comparison, so without either of them the timer's end
    // brings no verdict.
    if (!battle.AllyArenaCharacter || !battle.EnemyArenaCharacter) return;
    using GorvaneHelpers::ContentHelper::CompareToCharacterHp;
    battle.ArenaClear(CompareToCharacterHp(*battle.AllyArenaCharacter, *battle.EnemyArenaCharacter) >= 0);
}

}  // namespace

// Ties the bars to the running battle until the signed-in game ends. A plain Subscribe also
// delivers the present value, so those bars are drawn at once; Changed() waits for the next
// change.
void HUDMain::SyncBars() {
    PlayerProgress& progress = UserData<PlayerProgress>();
    RunningBattle& running = UserData<RunningBattle>();
    // The handler keeps a reference to the slider alone. That holds because the sliders belong to
    // the screen, which outlasts session_.
    const auto follow = [this](const ReactiveProperty<float>& share, Slider& bar) {
        share.Subscribe(session_, [&bar](float value) { Tweens::Slide(bar, value, kBarSeconds); });
    };
    // Without the replay: a timer that ran out in an earlier game must not end a battle of this one.
    running.BattleTimer.Changed().Subscribe(session_, [this](float seconds) { OnBattleTimer(seconds); });
    // Chapter and stage arrive as separate changes, so moving from 1-20 to 2-1 can draw the title
    // twice. Each draw reads both values afresh, and the last one is right.
    progress.BattleChapter.Subscribe(session_, [this] { DrawNewStage(); });
    progress.BattleStage.Subscribe(session_, [this] { DrawNewStage(); });
    running.UIBattleBarCurrent.Subscribe(session_, [this](int kills) { DrawKillBar(kills); });
    running.UIBattleBarBossCurrent.Subscribe(session_, [this](float per) { SettingBossHp(per); });
    running.UIBattleBarDefenseCurrent.Subscribe(session_, [this](float share) { DrawDefenseBar(share); });
    running.UIBattleBarPVPCharacterLinkCurrent.Subscribe(
        session_, [this](float share) { TextEnemyLinkPercent->SetText(EnemyLinkText(share)); });
    follow(running.UIBattleBarPVPCharacterHpCurrent, *BarEnemyHp);
    follow(running.UIBattleBarPVPCharacterLinkCurrent, *BarEnemyLinkGauge);
    follow(running.UILinkBarPercent, *BarLinkCount);
}

void HUDMain::FollowBattle() {
    InGameController& battle = InGameController::Instance();
    battle.OnGameLoaded.Subscribe(session_, [this] { DrawSkill(); });
    battle.OnBattleTypeSet.Subscribe(session_, [this] { SettingBattleInfo(); });
    // The offer of the next stage is withdrawn as a transition begins and comes back when a stage
    // is repeated, through OnStageRepeated below.
    battle.OnTransitionBegun.Subscribe(session_, [this] { ShowNextStage(false); });
    battle.OnFieldReset.Subscribe(session_, [this](const BattleData& data) { OnFieldReset(data); });
    // Link slots still open from the previous stage give way to the skills. The check spares a
    // redraw when the skills are already showing.
    battle.OnStageSetUp.Subscribe(session_, [this] {
        if (TypeHUDSkillSlot == TYPE_HUD_SKILL_SLOT::LINK_SLOT) SettingSkillSlot(TYPE_HUD_SKILL_SLOT::SKILL_SLOT);
    });
    battle.OnStageRepeated.Subscribe(session_, [this] {
        ShowNextStage(true);
        HideBar();
    });
    battle.OnTimeAdded.Subscribe(session_, [this](float seconds) { AddPlayTime(seconds); });
    battle.OnBuffsChanged.Subscribe(session_, [this] { SyncBuffDatas(); });

    UnitScreens::News& units = UnitScreens::News::Instance();
    units.LinkSlotsShown.Subscribe(session_, [this](bool shown) { ShowLinkSlots(shown); });
    units.LinkHeroEntered.Subscribe(session_, [this](int cardIdx) { ActionLink(true, cardIdx); });
    units.BossBarsReset.Subscribe(session_, [this] { InitBossHp(); });
}

void HUDMain::ShowLinkSlots(bool shown) {
    SettingSkillSlot(shown ? TYPE_HUD_SKILL_SLOT::LINK_SLOT : TYPE_HUD_SKILL_SLOT::SKILL_SLOT);
    // Opening the slots announces nobody: LinkHeroEntered does that, as it carries the card.
    // Closing them also ends the announcement.
    if (!shown) ActionLink(false, 0);
}

void HUDMain::OnFieldReset(const BattleData& data) {
    // PlayTime is what OnBattleTimer divides by to fill the timer bar. A normal stage leaves the
    // old value, since its kind has no case in that switch.
    if (UserData<RunningBattle>().TypeBattle != TYPE_BATTLE::NORMAL) PlayTime = static_cast<float>(data.PlayTime);
    HideBar();
}

/// A kill in a trial lengthens both the battle and what is left of it.
void HUDMain::AddPlayTime(float seconds) {
    // The full length grows before the timer is set, so a listener told of the new time already
    // finds the new length. With 20 of 60 seconds left, 5 more make it 25 of 65.
    PlayTime += seconds;
    ReactiveProperty<float>& timer = UserData<RunningBattle>().BattleTimer;
    timer.Set(timer.Get() + seconds);
}

void HUDMain::DrawStageTitle() {
    TextTitleStage->SetText(Format(GetString("common_stage_info"), UserData<PlayerProgress>().BattleChapter.Get(),
                                   UserData<PlayerProgress>().BattleStage.Get()));
}

/// The stage moves on with the clear's reply, while the bar of the one cleared would stay full until the next is set
/// up: the bar empties along with the title, so that the top never calls the next stage done.
void HUDMain::DrawNewStage() {
    DrawStageTitle();
    DrawKillBar(0);
}

void HUDMain::DrawKillBar(int kills) {
    const int goal = UserData<RunningBattle>().UIBattleBarMax.Get();
    // A goal of zero gives an empty bar instead of a division by zero, and kills past the goal
    // stop at full: 3 of 12 gives 0.25, 14 of 12 gives 1. The text jumps to the new share while
    // the bar slides there.
    const float share = goal == 0 ? 0 : std::min(static_cast<float>(kills) / goal, 1.f);
    Tweens::Slide(*BarNormalStage, share, kBarSeconds);
    TextBarNormalStagePercent->SetText(PercentText(share));
}

void HUDMain::DrawDefenseBar(float share) {
    // The effect is stretched to the fill the bar has before this hit, so this must come before
    // the slide. When health drops from 0.8 to 0.6, the effect is 0.8 wide.
    AnimDefenseHp->GetNode().SetScale({BarDefenseHp->GetValue(), 1});
    AnimDefenseHp->SetBool(Config::ANIM_ON, true);
    Tweens::Slide(*BarDefenseHp, share, kBarSeconds);
}

// Draws the remaining time and, at zero or below, ends the battle by the rule of its kind. Other
// kinds of battle fall through to the default and ignore the timer.
void HUDMain::OnBattleTimer(float seconds) {
    const bool isOver = seconds <= 0;
    const std::string text = isOver ? "0" : SecondsText(seconds);
    switch (UserData<RunningBattle>().TypeBattle) {
        case TYPE_BATTLE::DUNGEON:
            (UserData<RunningBattle>().TypeDungeon == TYPE_DUNGEON::DEFENSE ? TextPhaseTimer : TextTimer)
                ->SetText(text);
            // With 45 of 60 seconds left the bar slides to 0.75. At the end it drops to empty
            // without a slide, and the division is skipped.
            Tweens::Slide(*BarTimer, isOver ? 0 : seconds / PlayTime, isOver ? 0 : kBarSeconds);
            if (isOver) EndDungeonOnTime();
            break;
        case TYPE_BATTLE::ADVANCEMENT:
            TextPhaseTimer->SetText(text);
            // Running out of time fails an advancement, whatever was achieved until then.
            if (isOver) InGameController::Instance().AdvancementClear(false);
            break;
        case TYPE_BATTLE::ARENA:
            TextTimer->SetText(SecondsText(seconds));
            if (isOver) EndArenaOnTime();
            break;
        default: break;
    }
}

void HUDMain::SettingBattleInfo() {
    const PlayerBuild& build = UserData<PlayerBuild>();
    const RunningBattle& running = UserData<RunningBattle>();
    const TYPE_BATTLE type = running.TypeBattle;
    // Done before the early return, so even with no battle the timer goes back to its usual place
    // while everything else stays as it was.
    ObjTimer->SetAnchoredPosition(type == TYPE_BATTLE::ARENA ? kArenaTimerPlace : kTimerPlace);
    if (type == TYPE_BATTLE::NONE) return;

    BtnStage->SetActive(type == TYPE_BATTLE::NORMAL);
    ObjRepeatBattle->SetActive(type == TYPE_BATTLE::NORMAL);
    // First choice for all dungeons; SettingDungeonInfo runs later and swaps in the phase timer
    // where needed, so these lines must stay ahead of it.
    ObjTimer->SetActive(type == TYPE_BATTLE::DUNGEON || type == TYPE_BATTLE::ARENA);
    ObjPhaseTimer->SetActive(type == TYPE_BATTLE::ADVANCEMENT);
    ObjEnemyBar->SetActive(false);

    if (type == TYPE_BATTLE::NORMAL) DrawStageTitle();
    if (type == TYPE_BATTLE::DUNGEON) SettingDungeonInfo();
    if (type == TYPE_BATTLE::ARENA) SettingArenaInfo();
    if (type == TYPE_BATTLE::ADVANCEMENT) {
        // The title names the tier being fought for, one above the present one: from tier 2 the
        // key is common_advancement_idx_3.
        const int nextTier = Config::ToInt(build.AdvancementTier) + 1;
        TextTitleStage->SetText(GetString(Format("common_advancement_idx_{0}", nextTier)));
        TextPhase->SetText(Format(GetString("common_advancement_phase"), running.AdvancementPhase));
    }
}

void HUDMain::SettingDungeonInfo() {
    const auto& run = UserData<RunningBattle>().DungeonBattleData;
    if (UserData<RunningBattle>().TypeDungeon == TYPE_DUNGEON::EQUIPMENT) {
        TextTitleStage->SetText(Format(GetString("common_adventure_floor2"), run.DungeonFloor, run.DungeonStage));
    } else if (IsGoodsDungeon(UserData<RunningBattle>().TypeDungeon)) {
        // The chosen floor doubles as the upper level of the band, so floor 30 after a row of
        // floor 20 is shown as 21 and 30.
        TextTimerBar->SetText(
            Format(GetString("common_dungeon_goods_lv_section"), FirstLevelOfBand(), run.DungeonFloor));
    } else {
        TextPhase->SetText(Format(GetString("common_adventure_floor"), run.DungeonFloor));
        // Reverses what SettingBattleInfo has just set, as OnBattleTimer writes the defense
        // dungeon's time to TextPhaseTimer.
        ObjPhaseTimer->SetActive(true);
        ObjTimer->SetActive(false);
    }
}

void HUDMain::SettingArenaInfo() {
    const UserArenaData& enemy = UserData<PlayerArena>().EnemyArenaData;
    // The name is another player's text, so it is escaped to be shown letter by letter and not
    // read as markup.
    TextEnemyName->SetText(Markup::Escape(enemy.Name));
    // Icons are numbered from one and tiers from zero: tier 0 takes icon_arenatier_1.
    ImgEnemyTierIcon->SetSprite(Config::GetUIImage(Format("icon_arenatier_{0}", enemy.ArenaTier + 1)));
    TextEnemyLinkPercent->SetText(EnemyLinkText(0));
    // Link slots equal to their default value mean that the opponent has no link, and the gauge is
    // hidden.
    BarEnemyLinkGauge->SetActive(enemy.LinkSlot != decltype(enemy.LinkSlot){});
}

void HUDMain::ActionStage(Action callBackListener) {
    // The old banner ends before the new one starts; left to the assignment, it would end only
    // after Start had run. Its callback is dropped with it.
    banner_.Dispose();
    banner_ = Routine::Start(session_, PlayBanner(std::move(callBackListener)));
}

// The callback is taken by value so that it lives in the coroutine across the waits. If the game
// session ends first, it is not called.
Routine HUDMain::PlayBanner(Action callBackListener) {
    // Settled before the first wait, so a change of battle meanwhile cannot alter whether this
    // banner counts down.
    const bool countsDown = UserData<RunningBattle>().TypeBattle == TYPE_BATTLE::ARENA &&
                            UserData<RunningBattle>().TypeStage != Config::TYPE_STAGE::BOSS;
    co_await Wait::Seconds(ShowBanner());
    if (countsDown) {
        ShowHUDLayerObject(true, TYPE_LAYER::COUNT_DOWN, true);
        co_await Wait::Seconds(kCountDownSeconds);
        ShowHUDLayerObject(false, TYPE_LAYER::COUNT_DOWN, true);
    }
    if (callBackListener) callBackListener();
}

float HUDMain::ShowBanner() {
    using enum TYPE_LAYER;
    RunningBattle& user = UserData<RunningBattle>();
    const TYPE_BATTLE type = user.TypeBattle;
    const bool isBoss = user.TypeStage == Config::TYPE_STAGE::BOSS;

    ShowHUDLayerObject(isBoss || type == TYPE_BATTLE::NORMAL, REPEAT_BATTLE);
    for (TYPE_LAYER layer : {LEFT, RIGHT, ADD, CHAT, ADD_BUFF, QUEST})
        ShowHUDLayerObject(isBoss || type != TYPE_BATTLE::ARENA, layer);
    for (TYPE_LAYER layer : {CHARACTER, LINK}) ShowHUDLayerObject(true, layer);
    // A banner replaced during its count-down never reaches the line that hides this layer, so
    // each new banner clears it.
    ShowHUDLayerObject(false, COUNT_DOWN, true);
    AnimBossWarnning->SetActive(false);

    // A boss outranks the kind of battle: its bars, siren and long banner apply even where a
    // branch below would match too.
    if (isBoss) {
        ShowTopBar(TopBar::Boss);
        AnimBossWarnning->SetActive(true);
        InitBossHp();
        Zun::PlaySound("effect_boss_siren");
        return kLongBannerSeconds;
    }
    if (type == TYPE_BATTLE::ARENA) {
        ShowTopBar(TopBar::Enemy);
        BarEnemyHp->SetValue(1);
        BarEnemyLinkGauge->SetValue(0);
        return kShortBannerSeconds;
    }
    if (type == TYPE_BATTLE::DUNGEON && IsGoodsDungeon(user.TypeDungeon)) {
        ShowTopBar(TopBar::Timer);
        BarTimer->SetValue(1);
        return kLongBannerSeconds;
    }
    if (type == TYPE_BATTLE::DUNGEON && user.TypeDungeon == TYPE_DUNGEON::DEFENSE) {
        ShowTopBar(TopBar::Defense);
        user.UIBattleBarDefenseCurrent.Set(1);
        return kLongBannerSeconds;
    }
    ShowTopBar(TopBar::Kills);
    // What is left here is a normal stage, with the short banner, and kinds such as an advancement
    // or the equipment dungeon, with the middle one.
    return type == TYPE_BATTLE::NORMAL ? kShortBannerSeconds : kBannerSeconds;
}

// Exactly one of the five read-outs is left on; the stage title goes with the kill bar.
void HUDMain::ShowTopBar(TopBar bar) {
    TextTitleStage->SetActive(bar == TopBar::Kills);
    BarNormalStage->SetActive(bar == TopBar::Kills);
    ObjBossStage->SetActive(bar == TopBar::Boss);
    ObjDefenseDungeon->SetActive(bar == TopBar::Defense);
    ObjTimerBar->SetActive(bar == TopBar::Timer);
    ObjEnemyBar->SetActive(bar == TopBar::Enemy);
}

// Leaves the title and the opponent's bar alone; SettingBattleInfo hides the latter.
void HUDMain::HideBar() {
    BarNormalStage->SetActive(false);
    ObjBossStage->SetActive(false);
    ObjDefenseDungeon->SetActive(false);
    ObjTimerBar->SetActive(false);
}

void HUDMain::ShowNextStage(bool isShow) {
    Zun::BattleStageData next;
    // The row is read only if the lookup succeeded; otherwise the text says that this is the last
    // stage.
    TextNextStage->SetText(InGameController::Instance().TryGetNextStageData(next)
                               ? Format(GetString("common_next_stage"), next.chapter, next.stage)
                               : GetString("common_last_stage"));
    BtnNextStage->SetInteractable(isShow);
    BtnNextStage->SetActive(isShow);
}

void HUDMain::ListenerBattleRepeat(bool value) {
    // With no stage to move on to, repeating cannot be switched off. The player is told, the box
    // is ticked again without raising its change event, and true is what gets saved.
    if (!value && IsOnLastStage()) {
        UIHelper::Alert(GetString("common_guide"), GetString("str_last_stage_clear"));
        value = true;
        CheckRepeatBattle->SetIsOnSilently(true);
    }
    UserData<DeviceRecords>().SettingBattleRepeat(value);
}
