#pragma once

#include <memory>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/core/Preferences.h"

/// Keeps records in the preferences, each as one JSON text.
namespace SaveLoadHelper {

template <class Record>
void PrefsDataSave(std::string_view key, const Record& data) {
    Preferences::Current().SetString(key, data.ToValue().ToJson());
}

/// Null when nothing is saved under `key`, or what is saved cannot be read as a `Record`.
template <class Record>
std::unique_ptr<Record> PrefsDataLoad(std::string_view key) {
    if (!Preferences::Current().HasKey(key)) return nullptr;
    try {
        const Value saved = Value::FromJson(Preferences::Current().GetString(key));
        if (!saved.IsMap()) Fail("not a JSON object");
        auto record = std::make_unique<Record>();
        record->Read(saved);
        return record;
    } catch (const std::exception& error) {
        Log::Warning("The saved record \"{}\" is unreadable ({}); using the defaults", key, error.what());
        return nullptr;
    }
}

}  // namespace SaveLoadHelper
