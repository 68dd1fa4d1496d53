#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/core/Value.h"

/// Small values kept between runs, in one file that only its owner can read. Every change is on disk when the call
/// returns; a write that fails is logged, and the value still holds for this run.
class Preferences {
public:
    /// An unreadable file is set aside, and the preferences start empty.
    explicit Preferences(std::filesystem::path file);

    /// The preferences of the current `DataFolder`.
    static Preferences& Current();

    bool HasKey(std::string_view key) const { return values_.Has(key); }
    /// A key that is missing, or holds the other type, gives `fallback`.
    std::string GetString(std::string_view key, std::string_view fallback = "") const;
    int GetInt(std::string_view key, int fallback = 0) const;

    void SetString(std::string_view key, std::string_view text) { Set(key, text); }
    void SetInt(std::string_view key, int number) { Set(key, number); }

private:
    void Set(std::string_view key, Value value);
    void Save();

    std::filesystem::path file_;
    Value values_ = Value::EmptyMap();
    bool saved_ = true;
};
