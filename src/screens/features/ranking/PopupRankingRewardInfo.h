#pragma once

#include "framework/config/Config.h"
#include "framework/screens/CellList.h"
#include "framework/screens/UIBase.h"

class CellRankingRewardInfo;

/// What each band of ranks earns when a season ends.
class PopupRankingRewardInfo : public Zun::UIBase {
public:
    using UIBase::Show;
    /// A season without bands of its own shows those of season 0.
    void Show(int seasonIdx, Config::TYPE_DUNGEON type);

private:
    Zun::CellList<CellRankingRewardInfo> _cellRankingRewardInfos{this, "CellItem"};
};
