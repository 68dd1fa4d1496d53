#pragma once

#include <string>

#include "tables/Columns.h"
#include "tables/Tables.h"

namespace Zun {

/// The text keys of a Config::TYPE_BUFF.
struct BuffInfoData {
    TABLE_ROW(BuffInfoData, Optional,
        (int, idx, required),
        /// Takes the buff's value as {0}.
        (std::string, desc),
        /// The short name.
        (std::string, desc2));

    int Key() const { return idx; }
};
class BuffInfo final : public Table<BuffInfoData, int> {};

/// The cap on a unit's total of a Config::TYPE_BUFF.
struct BuffMaxData {
    TABLE_ROW(BuffMaxData, Optional,
        (int, idx, required),
        /// 0 means no cap.
        (float, max));

    int Key() const { return idx; }
};
class BuffMax final : public Table<BuffMaxData, int> {};

}  // namespace Zun
