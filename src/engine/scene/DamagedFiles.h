#pragma once

#include <string>
#include <vector>

/// The game's own files that could not be read, for the game to tell its player what to mend. A file that a reader
/// finds damaged or missing is added here as well as failing the read, so the game still logs it and goes on as far
/// as it can. Lives as long as the scene.
class DamagedFiles {
public:
    /// The current scene's.
    static DamagedFiles& Current();

    /// Each file once, as the player finds it on disk.
    void Add(std::string file);
    /// In the order found.
    const std::vector<std::string>& Files() const { return files_; }

private:
    std::vector<std::string> files_;
};
