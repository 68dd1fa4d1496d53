#pragma once

#include <deque>

#include "framework/screens/CellList.h"
#include "framework/screens/UIBase.h"
#include "player/records/ItemInfo.h"

class CellShopProduction;
class ScrollView;
class SummonButton;
class SummonLevelBar;

/// Reveals what a summon brought, one thing at a time, and offers to summon again. The reply handler opens it.
class PopupShopSummon : public Zun::UIBase {
public:
    using UIBase::Show;
    void Show(Config::SHOP_SUMMON type, const std::vector<ItemInfo>& items) { DrawInfo(type, items); }
    /// The items join the reveal that is running, if one is.
    void DrawInfo(Config::SHOP_SUMMON type, const std::vector<ItemInfo>& items);
    void Hide() override;

    /// A reply brought something new while the popup was open.
    bool ContainFirstRewardCharacter = false;

protected:
    void OnCreate() override;
    void OnDisable() override { _queueGlobalRewards.clear(); }

private:
    enum TYPE_BUTTON { SUMMON_1, SUMMON_2, SUMMON_3, SUMMON_4 };

    static int TypeSummonCount(int button);
    static float TypeSummonSpeed(int button);
    int TypeSummonCost(int button) const;

    void DrawButtons(bool enabled);
    Routine DrawCell();
    void DrawRedDot() const;

    void OnClickSummon(int button);
    /// The two large summons go out as several multi summons, each sent from the reply to the last.
    void SendChain(int requests);
    void SendChainStep(bool isFirst, const Action& next);
    void Callback();

    Ref<ScrollView> ScrollList{this, "ScrollList"};
    Zun::CellList<CellShopProduction> _cellItemList{this, "CellItem"};
    Ref<SummonLevelBar> LevelBar{this, "SummonLevelBar"};
    RefList<SummonButton> BtnSummon{this, "BtnSummon"};

    static constexpr float kUsualInterval = 0.05f;
    /// Between two reveals; the last button pressed sets it.
    float SUMMON_SPEED_SEC = kUsualInterval;
    std::deque<ItemInfo> _queueGlobalRewards;
    Config::SHOP_SUMMON _type = Config::SHOP_SUMMON::NONE;
    bool _summonNetworkCompletion = true;
    Subscription _routine;
};
