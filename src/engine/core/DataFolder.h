#pragma once

#include <filesystem>

#include "engine/core/Preferences.h"

/// Where the game keeps the player's files. A program opens one before it starts the scene; the newest that is still
/// alive is the current one.
class DataFolder {
public:
    /// Makes the folder, for its owner only, when it is missing, and removes what writes stopped midway left in it.
    explicit DataFolder(const std::filesystem::path& path);
    ~DataFolder();
    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;

    /// `$XDG_DATA_HOME/application`, or `~/.local/share/application`.
    static std::filesystem::path DefaultPath(std::string_view application);
    /// Fails when none is open.
    static DataFolder& Current();

    const std::filesystem::path& Path() const { return path_; }
    Preferences& GetPreferences() { return preferences_; }

private:
    std::filesystem::path path_;
    Preferences preferences_;
    DataFolder* previous_;
};
