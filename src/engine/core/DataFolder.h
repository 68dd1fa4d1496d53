#pragma once

#include <filesystem>

#include "engine/core/Preferences.h"

/// Where the game keeps the player's files. A program opens one before it starts the scene; the newest that is still
/// alive is the current one.
class DataFolder {
public:
    /// Makes the folder, for its owner only, when it is missing; changes nothing in it.
    explicit DataFolder(const std::filesystem::path& path);
    ~DataFolder();
    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;

    /// `$XDG_DATA_HOME/application`, or `~/.local/share/application`.
    static std::filesystem::path DefaultPath(std::string_view application);
    /// Fails when none is open.
    static DataFolder& Current();

    const std::filesystem::path& Path() const { return path_; }
    /// Removes what writes stopped midway left in the folder: a program calls it once it is sure to go on.
    void RemoveStaleDrafts() const;
    Preferences& GetPreferences() { return preferences_; }

private:
    std::filesystem::path path_;
    Preferences preferences_;
    DataFolder* previous_;
};
