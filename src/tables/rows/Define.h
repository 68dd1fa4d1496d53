#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>

#include "tables/Columns.h"
#include "tables/Tables.h"

namespace Zun {

/// A named tuning value.
struct DefineData {
    TABLE_ROW(DefineData, Optional,
        (std::string, idx, required),
        /// "int", "float" or "bool"; only informs, since every value is held as a float.
        (std::string, type),
        (float, value, required));

    const std::string& Key() const { return idx; }
    void SetDefineData(std::string key, float fValue);
    /// The value as its tag says; the integer 0 for an unknown tag.
    std::variant<int, float> GetDefineData() const;
};
class Define final : public Table<DefineData, std::string> {
public:
    // The value of `key` in the loaded tables, 0 when it is missing. Whole numbers are truncated.
    static float Float(const std::string& key);
    static int Int(const std::string& key);
    static uint64_t Count(const std::string& key);
    static bool Bool(const std::string& key);

    /// Sets one value, adding the key when it is new.
    void Set(const std::string& key, float value);

    /// Raises the table version to that of a listed file, pending its download.
    void RaiseTableVersion(int version);
    /// Keeps the raised version, or goes back to the one before it when the files did not arrive.
    void SettleTableVersion(bool downloaded);

private:
    std::optional<int> versionBeforeRaise_;
};

}  // namespace Zun
