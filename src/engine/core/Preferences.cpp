/*
 * Loads a JSON file into a map once, at construction, and answers reads from that map. A change
 * goes into the map first, and then the whole file is rewritten. The flag saved_ remembers whether
 * the last write worked.
 */
#include "engine/core/Preferences.h"

#include "engine/core/DataFolder.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Saturate.h"

Preferences::Preferences(std::filesystem::path file) : file_(std::move(file)) {
    const auto text = Files::Read(file_);
    if (!text) return;
    try {
        values_.Merge(Value::FromJson(*text));
    } catch (const std::runtime_error& error) {
        const std::string aside = file_.string() + ".damaged";
        Log::Warning("The preferences are unreadable and are kept as {}. {}", aside, error.what());
        std::error_code ignored;
        std::filesystem::rename(file_, aside, ignored);
    }
}

Preferences& Preferences::Current() {
    return DataFolder::Current().GetPreferences();
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
    const Value* value = values_.Find(key);
    return value && value->IsString() ? value->AsString() : std::string(fallback);
}

int Preferences::GetInt(std::string_view key, int fallback) const {
    const Value* value = values_.Find(key);
    // A stored 3000000000 comes back as 2147483647, the limit of int, not as the fallback.
    return value && value->IsInteger() ? Saturate<int>(value->AsDouble()) : fallback;
}

void Preferences::Set(std::string_view key, Value value) {
    // An unchanged value skips the write only if the last write succeeded; after a failed one,
    // setting the same value again retries it.
    if (const Value* stored = values_.Find(key); saved_ && stored && *stored == value) return;
    values_.Set(key, std::move(value));
    Save();
}

void Preferences::Save() {
    saved_ = Guarded([this] { Files::WriteAtomically(file_, values_.ToJson(2), Files::Access::OwnerOnly); });
}
