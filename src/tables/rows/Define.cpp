/*
 * Reads and changes named tuning values, which are held as floats and converted on reading. A
 * raise of the table version stays pending until SettleTableVersion keeps or undoes it.
 */
#include "tables/rows/Define.h"

#include <algorithm>

#include "engine/core/Saturate.h"
#include "framework/config/Config.h"

namespace Zun {

void DefineData::SetDefineData(std::string key, float fValue) {
    idx = std::move(key);
    value = fValue;
}

// A row built by Set has an empty tag, so this gives 0 for it; the static readers ignore the tag.
std::variant<int, float> DefineData::GetDefineData() const {
    if (type == "int") return Saturate<int>(value);
    if (type == "float" || type == "bool") return value;
    return 0;
}

float Define::Float(const std::string& key) {
    const DefineData* row = GetTable<Define>().Find(key);
    return row ? row->value : 0;
}

int Define::Int(const std::string& key) {
    return Saturate<int>(Float(key));
}

uint64_t Define::Count(const std::string& key) {
    return Saturate<uint64_t>(Float(key));
}

bool Define::Bool(const std::string& key) {
    return Float(key) != 0;
}

void Define::Set(const std::string& key, float value) {
    DefineData row;
    row.SetDefineData(key, value);
    SetData(key, row);
}

void Define::RaiseTableVersion(int version) {
    const int current = Int(Config::TABLE_VERSION);
    if (version <= current) return;
    // Keeps the lowest version since the last settle: raises from 5 to 7 and then to 9 keep 5, so
    // a failed download returns to 5.
    versionBeforeRaise_ = std::min(current, versionBeforeRaise_.value_or(current));
    Set(Config::TABLE_VERSION, static_cast<float>(version));
}

void Define::SettleTableVersion(bool downloaded) {
    if (versionBeforeRaise_ && !downloaded) Set(Config::TABLE_VERSION, static_cast<float>(*versionBeforeRaise_));
    versionBeforeRaise_.reset();
}

}  // namespace Zun
