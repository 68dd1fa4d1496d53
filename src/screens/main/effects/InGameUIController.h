#pragma once

#include <cstdint>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "framework/config/Config.h"
#include "framework/popups/LoadingHold.h"
#include "framework/screens/UIHelper.h"
#include "screens/main/hud/HUDTop.h"
#include "screens/main/pages/HUDBottom.h"

class Image;

namespace Zun {
struct ShopData;
}

/// The overlay between the battle and the HUD: transitions, the low-health vignette, the icons that fly to the
/// counters, and the way to the three HUD screens. Points are in UI world units unless they are of the battle.
class InGameUIController : public Component {
public:
    /// Builds the overlay under `parent`. Its node is the root for the overlay's pools.
    static InGameUIController& CreateIn(Node& parent);
    /// Null in a scene without the overlay.
    static InGameUIController* GetInGameUIController() { return _instance; }
    /// Fails in a scene without the overlay.
    static InGameUIController& Instance();
    ~InGameUIController() override;

    /// `HUDMain`, `HUDTop` or `HUDBottom`; null until it has been loaded.
    template <class T>
    static T* GetHUD() {
        return UIHelper::GetUI<T>();
    }

    /// At each game load.
    void LoadUI();

    // The battle

    /// Covers the field, runs `action` to rebuild it, uncovers it and runs `endAction`. Clearing the game calls it off.
    void BattleLoading(Config::TYPE_BATTLE type, Action action, Action endAction);
    /// Shows the vignette, the denser the fewer hit points the main hero has, or hides it.
    void CharacterHpEffect(bool isStart);
    /// Hides the bottom menu and gives its room to the HUD.
    void FullScreenMode(bool isActive);
    void OpenDeathGuideUI(bool isForceShow);

    // Flying rewards

    /// Flies up to ten icons from `startPos` to where the item is counted.
    void ShowRewardUIEffect(Vec2 startPos, Config::TYPE_ITEM typeItem, int index, uint64_t spawnCount);
    // These start from the middle of the screen.
    void ShowRewardEquipmentUIEffect();
    void ShowRewardExpUIEffect();
    void ShowRewardGoldUIEffect();
    void ShowRewardFreeCashUIEffect();
    /// Flies a soul from a unit of the battle into the link gauge.
    void ShowSoulEffect(const Node& startTransform);
    /// Sparkles beside the main hero, on the side of a point of the battle.
    void ShowGetGoldEffect(Vec2 startPoint);

    // The screens

    /// Refreshes what a purchase has changed, then calls `callbackFinish` once, also when a request was given up.
    void GetPackageInfoFromShopData(const Zun::ShopData& shopInfo, Action callbackFinish = nullptr);
    void DrawPageInfo(HUDBottom::TYPE_BOTTOM type);
    void ClearUI();
    void ClearTopUI();
    void ClearPageUI();
    /// Starts the tutorial's current step, unless an attendance reward is waiting.
    void ExecuteTutorialWithAttendance();

protected:
    /// Shows what the units tell for as long as it lasts.
    void OnCreate() override;

private:
    void SettingPooling();
    void SettingEvent();
    void WatchSummonSeason(Config::TYPE_EVENT type, Config::SHOP_SUMMON summon);
    void WatchSummonDiscount();
    void RushToCounter(HUDTop::TYPE_HUD_TOP counter, HUDTop::TYPE_HUD_TOP sizedLike, const std::string& key);

    static inline InGameUIController* _instance = nullptr;

    Ref<Image> ImgCharacterHpEffect{this, "ImgCharacterHpEffect"};
    /// The curtain over a change of stage. It is shown wholly transparent for the second before it drops, so that its
    /// picture, as large as the window, is rasterised ahead and the frame in which it drops waits for nothing.
    Ref<Image> ImgStageLoading{this, "ImgStageLoading"};
    /// The cover of the last change of battle, which clearing the game lifts.
    LoadingHold transitionCover_;

    /// The vignette has `_hitOpacity` at the share of hit points `_hitPercent`, and gains `_hitAddPercent` for each
    /// point of a hundred below it.
    float _hitOpacity = 0;
    float _hitPercent = 0;
    float _hitAddPercent = 0;
};
