/*
 * Fills buff text and buff cap rows from parsed values, with `idx` the one required column.
 */
#include "tables/rows/BuffTables.h"

#include "tables/Columns.h"

namespace Zun {

void BuffInfoData::SetData(const Value& row) {
    REQUIRED_COLUMNS(row, idx);
    OPTIONAL_COLUMNS(row, desc, desc2);
}

void BuffMaxData::SetData(const Value& row) {
    REQUIRED_COLUMNS(row, idx);
    OPTIONAL_COLUMNS(row, max);
}

}  // namespace Zun
