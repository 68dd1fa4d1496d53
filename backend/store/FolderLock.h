#pragma once

#include <filesystem>

namespace Backend {

/// Claims a data folder for this process, making it if need be. The claim ends with the process, however that ends.
class FolderLock {
public:
    /// Fails when another server holds the folder.
    explicit FolderLock(const std::filesystem::path& folder);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

private:
    int file_;
};

}  // namespace Backend
