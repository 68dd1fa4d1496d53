/*
 * Creates the data folder if need be and holds an exclusive `flock` on its `server.lock` for as
 * long as the object lives.
 */
#include "backend/store/FolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstring>

#include "backend/store/StoreRefused.h"
#include "engine/core/Log.h"

namespace Backend {

FolderLock::FolderLock(const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder);
    file_ = ::open((folder / "server.lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (file_ < 0) Fail("Cannot use the data folder {}: {}", folder.string(), std::strerror(errno));
    // `LOCK_NB` makes a held lock fail at once instead of waiting. The lock belongs to the open
    // descriptor, so `file_` stays open until the destructor.
    if (::flock(file_, LOCK_EX | LOCK_NB) == 0) return;
    ::close(file_);
    throw StoreRefused(StoreRefused::kFolderInUse, folder,
                       fmt::format("Another server is already using the data folder {}. Stop it, or choose another "
                                   "--data-dir.",
                                   folder.string()));
}

FolderLock::~FolderLock() {
    ::close(file_);
}

}  // namespace Backend
