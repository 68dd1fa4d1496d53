#pragma once

#include "framework/config/StatEnums.h"
#include "screens/main/pages/growth/CellStatUpInfo.h"

/// A buff of a piece of equipment, before and after its next level.
class CellLevelUpInfo : public CellStatUpInfo {
public:
    /// At the cap (`isMax`) only the present value shows.
    void DrawInfo(Config::TYPE_BUFF buff, bool isMax, std::string_view strName, float value, float nextValue);
};
