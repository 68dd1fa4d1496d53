#pragma once

#include <filesystem>
#include <string_view>

#include "engine/core/Files.h"

/// The test programs and their assets, laid out as they are installed but in a folder of their own, made of links to
/// the real files, so that a test may damage one file of the game without touching the build.
class TemporaryInstall {
public:
    TemporaryInstall();

    /// The program of that name in it, such as "gorvane-drive".
    std::filesystem::path Program(std::string_view name) const;
    /// Turns the link to `relative`, such as "generated/skeletons/1_SkeletonData.json", into a copy of the file that
    /// stands for it alone, and returns its path, for the test to change.
    std::filesystem::path OwnCopy(const std::filesystem::path& relative);

private:
    TemporaryFolder folder_;
};
