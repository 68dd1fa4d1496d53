#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Files {

enum class Access { Everyone, OwnerOnly };

/// The contents of a file; nothing when it is missing or unreadable.
std::optional<std::string> Read(const std::filesystem::path& file);

/// Replaces `file`, making its folder if need be. Whenever the process or the machine stops, the file holds either all
/// of its old contents or all of the new. Fails when it cannot be written.
void WriteAtomically(const std::filesystem::path& file, std::string_view contents, Access access = Access::Everyone);

/// Removes the drafts that `WriteAtomically` left in `folder` and the folders under it when its process was stopped
/// mid-write. A draft that was written to in the last minute may still be in use, and is left.
void RemoveStaleDrafts(const std::filesystem::path& folder);

}  // namespace Files

/// A new, empty folder that is removed with everything in it when this object goes.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
};
