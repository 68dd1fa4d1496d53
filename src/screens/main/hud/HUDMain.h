#pragma once

#include <climits>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "framework/config/Config.h"
#include "framework/screens/UIBase.h"
#include "player/records/ItemInfo.h"
#include "tables/rows/QuestTables.h"

class CanvasGroup;
class CellEquipmentGet;
class CellHUDLinkSlot;
class CellHUDMainBuff;
class CellLock;
class CellSkill;
class Control;
class Image;
class Label;
class Particles;
class Reply;
class Slider;
class Toggle;

namespace Game::Model {
class BattleData;
class EventListData;
struct UserQuestData;
}  // namespace Game::Model

/// Everything laid over the running battle: its bars and timers, the skill strip, the menu, the always quest, offers,
/// buffs, the chat line and drop notices. Its tick is the only code that runs the battle timer down.
///
/// The screen lasts as long as the app; what it subscribes to ends with the signed-in game. Each section below has
/// its own source file.
class HUDMain : public Zun::UIBase {
public:
    enum class TYPE_LAYER {
        STAGE,
        REPEAT_BATTLE,
        TIMER,
        PHASE_TIMER,
        REWARD_EVENT_TIMER,
        LEFT,
        EQUIPMENT_GET,
        RIGHT,
        ADD,
        CHARACTER,
        CHAT,
        LINK,
        ADD_BUFF,
        QUEST,
        COUNT_DOWN,
        END
    };
    enum class TYPE_HUD_SKILL_SLOT { SKILL_SLOT, LINK_SLOT };
    enum class CLICK_EVENT {
        STAGE,
        QUEST,
        ATTENDANCE,
        ATTENDANCE_FIRST,
        MAIL,
        RANKING,
        OPTION,
        GAME,
        ADD,
        CHATTING,
        ADD_SKIP,
        QUEST_REWARD,
        AUTO,
        SAVING_MODE,
        NEXT_STAGE,
        TIMING_PACKAGE,
        EVENT_BURGERQUEEN,
        QUICK_UI
    };

    // The screen as a whole

    void Show() override { OnShowBefore(); }
    /// Fades one layer; a hidden one lets taps through.
    void ShowHUDLayerObject(bool isShow, TYPE_LAYER type, bool includeSetActive = false);
    /// With `isFit` it reaches down over the place of the bottom menu.
    void SettingHUDLayout(bool isFit);
    /// Announces the stacks one after another.
    void DrawRewardItem(std::deque<Game::Model::ItemInfo> reward);

    // The stage banner, bars and timers

    /// The full length of the running timed battle, in seconds.
    float PlayTime = 0;

    /// Lays out the title and the timers for the kind of battle.
    void SettingBattleInfo();
    /// Plays the banner that opens a battle, then calls `callBackListener` once. It replaces a banner under way.
    void ActionStage(Action callBackListener);
    void HideBar();
    void ShowNextStage(bool isShow);

    // The boss's stacked bars

    /// False while the bars are being reset.
    bool IsBossInit = true;

    /// `type` is a Config::TYPE_ATTRIBUTE.
    void ShowBossAttribute(bool isShow, int type);
    void InitBossHp();
    /// `per` is the fill of the bar in play.
    void SettingBossHp(float per);

    // The skill and link strip

    TYPE_HUD_SKILL_SLOT TypeHUDSkillSlot = TYPE_HUD_SKILL_SLOT::SKILL_SLOT;

    void SettingSkillSlot(TYPE_HUD_SKILL_SLOT typeHUDSkillSlot);
    void DrawSkill();
    void DrawInfo() { DrawSkill(); }
    void OnClickSkill(Config::SKILL_SLOT typeSlot);
    /// Announces the link hero with the card `idx` as it takes the field.
    void ActionLink(bool isPlay, int idx);
    void DrawLink(int idx);
    bool IsCurrentLinkGaugeUiOpened() const;
    Slider& BarLink() const;
    Animator& AnimSoul() const;

    // The menu

    Ref<Button> BtnBurgerqueen{this, "BtnBurgerqueen"};

    void OnClick(CLICK_EVENT type);
    /// Whether the button that unfolds the menu shows, as it does while the menu is folded.
    bool IsCurrentMenuUiOpened() const;

    // The always quest

    Ref<Node> ObjLayerQuest{this, "ObjLayerQuest"};

    bool IsCurrentCompleteAlwaysQuest() const;
    /// Seats the bar on the top edge of a page, `pageTop` units above the bottom of the screen.
    void RaiseAlwaysQuest(float pageTop);
    void RecoveryAlwaysQuestPosition();

    // Offers, events, buffs and chat

    /// Shows the offer of `count` for an ad, until it lapses.
    void OnRewardAdEvent(Config::TYPE_AD_EVENT type, int idx, uint64_t count);
    /// `packageIndex` is a position in the player's list of timed offers.
    void DrawTimingPackageInfo(int packageIndex, bool isForceUpdate);
    void SyncBuffDatas();
    void DrawChatContext(int userIdx, const std::string& name, int rank, const std::string& message);

protected:
    void OnCreate() override;
    void OnShowBefore() override;

private:
    /// Which read-outs the banner leaves at the top.
    enum class TopBar { Kills, Boss, Defense, Timer, Enemy };
    using Event = Game::Model::EventListData;

    static constexpr float kBarSeconds = 0.2f;

    void SettingLayerProperties();
    void SyncData();
    void SyncBars();
    /// Redraws at each step of the battle that changes what the HUD shows.
    void FollowBattle();
    void OnFieldReset(const Game::Model::BattleData& data);
    void AddPlayTime(float seconds);
    /// The link slots in place of the skills while the hero bursts, and the skills again after.
    void ShowLinkSlots(bool shown);
    void SettingTimer();
    void SecTimer();
    void FeedDropNotices(std::deque<Game::Model::ItemInfo>& reward);

    void DrawStageTitle();
    void DrawNewStage();
    void DrawKillBar(int kills);
    void DrawDefenseBar(float share);
    void OnBattleTimer(float seconds);
    void SettingDungeonInfo();
    void SettingArenaInfo();
    void ShowTopBar(TopBar bar);
    /// Returns how many seconds the banner lasts.
    float ShowBanner();
    Routine PlayBanner(Action callBackListener);
    void ListenerBattleRepeat(bool value);

    int BossBarCount() const;
    void DrawBossLifeCount(int count);
    void BreakBossBar(int index);
    void DrawBossBar(int index, float per);

    void DrawCoolTimes();
    void DrawLinkSlots();
    void DrawLinkFacesAhead();
    void DrawLinkGauge();

    void BindButtons();
    void SettingMenu();
    void FoldMenu();
    void SettingInsideMatkering();
    void SettingAttendance();
    void SettingMailBox();
    void SettingQuest();
    void SettingTutorial();
    void OpenAttendanceFirst();
    void OpenShopEvents();
    void GoToNextStage();

    void AlwaysQuestInfo(const std::shared_ptr<Game::Model::UserQuestData>& quest);
    void DrawQuestProgress(const Game::Model::UserQuestData& quest, int count);
    void SetCompleteAlwaysQuest(bool isComplete);
    void ClaimAlwaysQuest();
    void CallbackQuestReward(const Reply& reply);
    void WatchAdForQuest();

    void SettingAdEvent();
    void CheckGoldOffer();
    void DrawRewardUI(Config::TYPE_AD_EVENT type, int idx, uint64_t count);
    void ShowRewardAd();
    void RewardAd(Config::TYPE_AD_EVENT type);

    void SettingEvent();
    void SettingDiscountBanner();
    void SettingHotTimeBanner(Config::TYPE_EVENT type, Config::TYPE_EVENT other);
    void SettingBlessingIcon();
    void SettingTradeButton();
    void ShowEventBanner(const std::string& icon, const std::string& time, const std::string& description);
    void SettingChatting();
    void SetChatLine(const std::string& line);

    RefList<Node> ObjLayerProps{this, "ObjLayerProps"};
    std::vector<CanvasGroup*> GroupLayerProps;
    RefList<CellEquipmentGet> EquipmentGets{this, "EquipmentGets"};
    /// The signed-in game that the screen shows.
    Owner session_;

    Ref<Label> TextTitleStage{this, "TextTitleStage"};
    Ref<Slider> BarNormalStage{this, "BarNormalStage"};
    Ref<Label> TextBarNormalStagePercent{this, "TextBarNormalStagePercent"};
    Ref<Node> ObjDefenseDungeon{this, "ObjDefenseDungeon"};
    Ref<Slider> BarDefenseHp{this, "BarDefenseHp"};
    Ref<Animator> AnimDefenseHp{this, "AnimDefenseHp"};
    Ref<Node> ObjRepeatBattle{this, "ObjRepeatBattle"};
    Ref<Toggle> CheckRepeatBattle{this, "CheckRepeatBattle"};
    Ref<Node> ObjTimerBar{this, "ObjTimerBar"};
    Ref<Slider> BarTimer{this, "BarTimer"};
    Ref<Label> TextTimerBar{this, "TextTimerBar"};
    Ref<Node> ObjTimer{this, "ObjTimer"};
    Ref<Label> TextTimer{this, "TextTimer"};
    Ref<Node> ObjPhaseTimer{this, "ObjPhaseTimer"};
    Ref<Label> TextPhase{this, "TextPhase"};
    Ref<Label> TextPhaseTimer{this, "TextPhaseTimer"};
    Ref<Node> ObjEnemyBar{this, "ObjEnemyBar"};
    Ref<Slider> BarEnemyHp{this, "BarEnemyHp"};
    Ref<Label> TextEnemyName{this, "TextEnemyName"};
    Ref<Image> ImgEnemyTierIcon{this, "ImgEnemyTierIcon"};
    Ref<Slider> BarEnemyLinkGauge{this, "BarEnemyLinkGauge"};
    Ref<Label> TextEnemyLinkPercent{this, "TextEnemyLinkPercent"};
    Ref<Button> BtnStage{this, "BtnStage"};
    Ref<Button> BtnNextStage{this, "BtnNextStage"};
    Ref<Label> TextNextStage{this, "TextNextStage"};
    Subscription banner_;

    Ref<Node> ObjBossStage{this, "ObjBossStage"};
    Ref<Image> ImgBossAttribute{this, "ImgBossAttribute"};
    Ref<Image> ImgBossLifeCount{this, "ImgBossLifeCount"};
    RefList<Slider> BarBossHp{this, "BarBossHp"};
    RefList<Image> ImgBossHpDamage{this, "ObjBossHpDamage"};
    RefList<Animator> AnimBossHpDamage{this, "ObjBossHpDamage"};
    RefList<Animator> AnimBossLife{this, "AnimBossLife"};
    Ref<Animator> AnimBossWarnning{this, "AnimBossWarnning"};
    /// The delayed steps of the present boss's bars.
    Lifetime boss_;

    Ref<Node> ObjSkillSlot{this, "ObjSkillSlot"};
    RefList<CellSkill> CellSkills{this, "CellSkills"};
    RefList<CellLock> CellLocks{this, "CellLocks"};
    RefList<Button> BtnSkill{this, "BtnSkill"};
    Ref<Animator> AnimAuto{this, "BtnAuto"};
    RefList<CellHUDLinkSlot> CellHUDLink{this, "CellHUDLink"};
    RefList<Image> ImgLinkActive{this, "ImgLinkActive"};
    Ref<Control> ImgLinkBg{this, "ImgLinkBg"};
    Ref<Node> ImgLinkBgDisabled{this, "ImgLinkBgDisabled"};
    Ref<Slider> BarLinkCount{this, "BarLinkCount"};
    Ref<Animator> AnimGetSoul{this, "AnimGetSoul"};
    Ref<Node> ImgDim{this, "ImgDim"};
    Ref<Node> ObjLinkHUDEffect{this, "ObjLinkHUDEffect"};
    Ref<Animator> ObjAnimLinkSlot{this, "ObjAnimLinkSlot"};
    Ref<Animator> AnimLinkBg{this, "AnimLinkBg"};
    Ref<Animator> AnimLink{this, "AnimLink"};
    Ref<Particles> ParticleLink{this, "ParticleLink"};
    Ref<Image> ImgLink{this, "ImgLink"};
    Ref<Label> TextLink{this, "TextLink"};

    Ref<Animator> AnimMenu{this, "AnimMenu"};
    Ref<Control> ImgMenuOn{this, "ImgMenuOn"};
    Ref<Control> ImgMenuOff{this, "ImgMenuOff"};
    Ref<Button> BtnQuest{this, "BtnQuest"};
    Ref<Button> BtnMail{this, "BtnMail"};
    Ref<Button> BtnAttendance{this, "BtnAttendance"};
    Ref<Button> BtnAttendanceFirst{this, "BtnAttendanceFirst"};
    Ref<Button> BtnRanking{this, "BtnRanking"};
    Ref<Button> BtnOption{this, "BtnOption"};
    Ref<Button> BtnGame{this, "BtnGame"};
    Ref<Button> BtnAdd{this, "BtnAdd"};
    Ref<Button> BtnAuto{this, "BtnAuto"};
    Ref<Button> BtnSavingMode{this, "BtnSavingMode"};
    Ref<Button> BtnQuickUI{this, "BtnQuickUI"};

    Ref<Control> ImgQuestAnim{this, "ImgQuestAnim"};
    Ref<Animator> AnimQuest{this, "AnimQuest"};
    Ref<Label> TextQuestInfo{this, "TextQuestInfo"};
    Ref<Image> ImgQuestReward{this, "ImgQuestReward"};
    Ref<Label> TextQuestRewardCount{this, "TextQuestRewardCount"};
    Ref<Label> TextQuestTaskCount{this, "TextQuestTaskCount"};
    Ref<Node> TextQuestClaim{this, "TextQuestClaim"};
    Ref<Button> BtnQuestReward{this, "BtnQuestReward"};
    Ref<Button> BtnAddSkip{this, "BtnAddSkip"};
    Ref<Node> ObjQuestInCompletion{this, "ObjQuestInCompletion"};
    Ref<Node> ObjQuestCompletion{this, "ObjQuestCompletion"};
    Ref<Node> ObjQuestOffIcon{this, "ObjQuestOffIcon"};
    Ref<Node> ObjQuestOnIcon{this, "ObjQuestOnIcon"};
    /// The row on display, and the one being claimed.
    Zun::QuestAlwaysInfoData _questAlwaysInfo;
    Zun::QuestAlwaysInfoData _questAlwaysInfoByEffect;
    Vec2 _originAlwaysQuestPos;
    Subscription questProgress_;

    Ref<Slider> SlideAdReward{this, "SlideAdReward"};
    Ref<Image> ImgRewardGoldIcon{this, "ImgRewardGoldIcon"};
    Ref<Node> ImgRewardTicketIcon{this, "ImgRewardTicketIcon"};
    Ref<Label> TextRewardText{this, "TextRewardText"};
    Config::TYPE_AD_EVENT _typeAdEvent = Config::TYPE_AD_EVENT::NONE;
    Ref<Button> BtnEventTimingPackage{this, "BtnEventTimingPackage"};
    Ref<Animator> AnimEventTimingPackage{this, "BtnEventTimingPackage"};
    Ref<Label> TextEventTimingPackage{this, "TextEventTimingPackage"};
    Ref<Image> ImgEventTimingPackage{this, "ImgEventTimingPackage"};
    int _timingPackagePageIndex = INT_MAX;

    Ref<Node> ObjEventBuff{this, "ObjEventBuff"};
    Ref<Image> ImgEventIcon{this, "ImgEventIcon"};
    Ref<Label> TextEventTime{this, "TextEventTime"};
    Ref<Label> TextEventDesc{this, "TextEventDesc"};
    Ref<Image> ImgAdBtnIcon{this, "ImgAdBtnIcon"};
    Ref<Label> TextEventBurgerQueenTime{this, "TextEventBurgerQueenTime"};
    Subscription tradeCountdown_;
    Ref<Node> ObjAddBuff{this, "ObjAddBuff"};
    RefList<CellHUDMainBuff> CellHUDMainBuffs{this, "CellHUDMainBuffs"};
    Lifetime buffListeners_;

    Ref<Control> InputChatField{this, "InputChatField"};
    Ref<Label> TextChatLine{this, "TextChatLine"};
    Ref<Node> TextChatHint{this, "TextChatHint"};
};
