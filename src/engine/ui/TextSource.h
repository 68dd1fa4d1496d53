#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/reactive/Subject.h"

/// Where the texts that layouts name by key come from. The game installs the lookup; until then keys show as they are.
class TextSource {
public:
    /// Gives nothing for an unknown key.
    using Lookup = std::function<std::optional<std::string>(const std::string& key)>;

    static TextSource& Current();

    /// Also refreshes.
    void SetLookup(Lookup lookup);
    std::optional<std::string> Find(const std::string& key) const { return lookup_ ? lookup_(key) : key; }

    /// Writes every keyed text again, hidden ones too. Call it when the language or the texts have changed.
    void Refresh() const { refreshed_.Emit(); }
    const Subject<>& Refreshed() const { return refreshed_; }

private:
    Lookup lookup_;
    Subject<> refreshed_;
};
