#include "engine/core/DataFolder.h"

#include <cstdlib>
#include <utility>

#include "engine/core/Files.h"
#include "engine/core/Log.h"

namespace fs = std::filesystem;

namespace {

DataFolder* current = nullptr;

fs::path EnsureFolder(const fs::path& path) {
    std::error_code error;
    if (fs::create_directories(path, error)) fs::permissions(path, fs::perms::owner_all, error);
    if (!fs::is_directory(path)) Fail("Cannot make the data folder {}: {}", path.string(), error.message());
    return fs::absolute(path);
}

fs::path FromEnvironment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

}  // namespace

DataFolder::DataFolder(const fs::path& path)
    : path_(EnsureFolder(path)), preferences_(path_ / "preferences.json"), previous_(std::exchange(current, this)) {}

void DataFolder::RemoveStaleDrafts() const {
    Files::RemoveStaleDrafts(path_);
}

DataFolder::~DataFolder() {
    current = previous_;
}

fs::path DataFolder::DefaultPath(std::string_view application) {
    const fs::path dataHome = FromEnvironment("XDG_DATA_HOME");
    return (dataHome.is_absolute() ? dataHome : FromEnvironment("HOME") / ".local/share") / application;
}

DataFolder& DataFolder::Current() {
    if (!current) Fail("No data folder is open");
    return *current;
}
