#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Files {

enum class Access { Everyone, OwnerOnly };
/// Whether a write waits until its file is on the disk. A copy that is checked as it is read and fetched anew when it
/// is found short need not wait: when the process stops it is still whole, and only a machine that stops may cut it.
enum class Durability { OnDisk, WhileRunning };

/// The contents of a file; nothing when it is missing or unreadable.
std::optional<std::string> Read(const std::filesystem::path& file);

/// Replaces `file`, making its folder if need be. Whenever the process or the machine stops, the file holds either all
/// of its old contents or all of the new; with `Durability::WhileRunning`, only when the process stops, and the
/// caller does not wait for the disk. Fails when it cannot be written.
void WriteAtomically(const std::filesystem::path& file, std::string_view contents, Access access = Access::Everyone,
                     Durability durability = Durability::OnDisk);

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
