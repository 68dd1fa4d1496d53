#pragma once

#include <array>

#include "framework/screens/UIBase.h"

class CellTabBottom;
class PageBattle;
class PageCharacter;
class PageEquipment;
class PageGroth;
class PageLinkNew;
class PageShop;
class Toggle;

/// The bottom menu: six tabs, each of which opens and closes one page. At most one page is open.
///
/// The pages are plain components below this screen. Each is set up once, while still inactive, and drawn whenever its
/// tab opens it. Setting them up is spread over the first frames, so that the main screen opens smoothly; a tab used
/// before then finishes it at once.
class HUDBottom : public Zun::UIBase {
public:
    enum class TYPE_BOTTOM {
        NONE = -1,
        CHARACTER = 0,
        GROTH = 1,
        BATTLE = 2,
        EQUIPMENT = 3,
        LINK = 4,
        SHOP = 5,
        END = 6,
        START = 0,
    };
    /// A page not shown waits no longer than this for a frame with time to spare.
    static constexpr int kMostFramesAPageWaits = 30;

    Ref<PageCharacter> HUDPageCharacter{this, "PageCharacter"};
    Ref<PageGroth> HUDPageGroth{this, "PageGroth"};
    Ref<PageBattle> HUDPageBattle{this, "PageBattle"};
    Ref<PageEquipment> HUDPageEquipment{this, "PageEquipment"};
    Ref<PageLinkNew> HUDPageLink{this, "PageLinkNew"};
    Ref<PageShop> HUDPageShop{this, "PageShop"};

    /// Runs at each game load: the pages take up the account that has just signed in.
    void Show() override;

    /// What a tap on the tab does. The hero and battle pages stay shut outside a stage battle, with a toast unless
    /// `isForce`.
    void DrawBottomBtn(TYPE_BOTTOM type, bool isForce);
    void OpenPage(TYPE_BOTTOM type, bool isForce) { DrawBottomBtn(type, isForce); }
    /// Taps the tab, then leaves its page open or closed whatever the tap did.
    void ShowHUDBottomPage(TYPE_BOTTOM type, bool isShow);
    void ClosePageAll();
    /// Redraws a page, open or not. The battle and link pages are left alone.
    void DrawPageInfo(TYPE_BOTTOM type);

    bool ActiveHUDBottomPage(TYPE_BOTTOM type) const;
    Toggle& GetHudToggle(TYPE_BOTTOM type) const;
    CellTabBottom& GetHudTab(TYPE_BOTTOM type) const;

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    static constexpr int kPageCount = static_cast<int>(TYPE_BOTTOM::END);
    /// The pages that take longest to set up have a frame each; the small ones share the first, which is set up as the
    /// menu starts.
    static constexpr int kSetUpSteps = 4;

    /// Back from the arena, the player finds the battle page and the arena's list of opponents.
    void ReturnFromArena();
    void SetUpPagesOverFrames();
    void SetUpNextPages();
    void FinishSettingUp();
    /// Takes up the account once every page is set up.
    void FinishStart();
    void SettingRedDot();
    void SettingTutorial();
    void DrawPage(TYPE_BOTTOM type);
    void DrawOpenedPage(TYPE_BOTTOM type);
    /// Keeps the quest bar and the hero above the open page.
    void DrawAlwaysQuest(bool isShow, TYPE_BOTTOM type) const;
    void RestoreAppliedPreset();
    Node& PageNode(TYPE_BOTTOM type) const;

    RefList<Toggle> TapToggles{this, "BottomTab"};
    std::array<Node*, kPageCount> ListViewPage{};
    /// The page drawn last, even when it has been closed since.
    TYPE_BOTTOM _type = TYPE_BOTTOM::NONE;
    int pagesSetUp_ = 0;
    int framesWaited_ = 0;
    bool started_ = false;
};
