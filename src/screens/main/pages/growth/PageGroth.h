#pragma once

#include "framework/config/Config.h"
#include "framework/screens/CellList.h"

class CellStatUpgrade;
class Label;
class Toggle;

/// The growth page: a row for each base stat, bought with gold 1, 10, 100 or 1000 levels at a time.
class PageGroth : public Component {
public:
    void Init();
    /// Opens on the single-level tab.
    void Show();
    /// Does nothing while an upgrade is under way.
    void DrawInfo();

    /// From the first press of a hold until its reply has been applied.
    bool IsUpgradeState() const { return isUpgradeState_; }
    void UpGradeState(bool isUpgrading) { isUpgradeState_ = isUpgrading; }
    /// Switches off every row's button until the next draw.
    void UpGradeBlock();
    /// Ends the upgrade state and redraws.
    void FinishUpgrade();

    /// The list's visible rectangle.
    Ref<Node> ScrollRect{this, "ScrollList"};

protected:
    void OnStart() override;

private:
    void OnClickTab(Config::TYPE_GROTH type);
    void DrawTab(Config::TYPE_GROTH type);
    void SettingPointEvent(bool isAble, bool initMaster);
    /// Reads the stat levels from the server again, since a hold may have been cut off by the pause.
    void ResyncAfterPause();

    RefList<Toggle> TabToggles{this, "Tab"};
    RefList<Label> TextToggles{this, "TextToggle"};
    Zun::CellList<CellStatUpgrade> _cellItemList{this, "CellStatUpgrade"};
    Config::TYPE_GROTH TypeGroth = Config::TYPE_GROTH::X1;
    bool isUpgradeState_ = false;
};
