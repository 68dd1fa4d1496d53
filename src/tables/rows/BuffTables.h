#pragma once

#include <string>

#include "tables/Tables.h"

namespace Zun {

/// The text keys of a Config::TYPE_BUFF.
struct BuffInfoData {
    int idx = 0;
    /// Takes the buff's value as {0}.
    std::string desc;
    /// The short name.
    std::string desc2;

    int Key() const { return idx; }
    void SetData(const Value& row);
};
class BuffInfo final : public Table<BuffInfoData, int> {};

/// The cap on a unit's total of a Config::TYPE_BUFF.
struct BuffMaxData {
    int idx = 0;
    /// 0 means no cap.
    float max = 0;

    int Key() const { return idx; }
    void SetData(const Value& row);
};
class BuffMax final : public Table<BuffMaxData, int> {};

}  // namespace Zun
