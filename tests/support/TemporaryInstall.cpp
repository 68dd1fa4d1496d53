#include "support/TemporaryInstall.h"

#include "engine/core/Assets.h"
#include "engine/core/Log.h"

namespace fs = std::filesystem;

namespace {

/// The programs find their assets beside their own folder, and the drive script starts the server from it.
constexpr const char* kPrograms[] = {"gorvane-drive", "gorvane-server"};
constexpr const char* kAssetFolders[] = {"assets", "generated"};

/// A hard link keeps the program's own path, by which it finds its assets; a copy does as well, more slowly.
void LinkProgram(const fs::path& program, const fs::path& link) {
    std::error_code error;
    fs::create_hard_link(program, link, error);
    if (error) fs::copy_file(program, link);
}

/// Replaces a link to a folder with a folder of links to what it holds.
void SplitLinkedFolder(const fs::path& link) {
    const fs::path target = fs::read_symlink(link);
    fs::remove(link);
    fs::create_directory(link);
    for (const auto& entry : fs::directory_iterator(target))
        fs::create_symlink(entry.path(), link / entry.path().filename());
}

}  // namespace

TemporaryInstall::TemporaryInstall() {
    const fs::path real = Assets::ProgramFolder().parent_path();
    fs::create_directory(folder_.Path() / "bin");
    for (const char* program : kPrograms) LinkProgram(real / "bin" / program, Program(program));
    for (const char* assets : kAssetFolders)
        fs::create_directory_symlink(fs::canonical(real / assets), folder_.Path() / assets);
}

fs::path TemporaryInstall::Program(std::string_view name) const {
    return folder_.Path() / "bin" / name;
}

fs::path TemporaryInstall::OwnCopy(const fs::path& relative) {
    fs::path path = folder_.Path();
    for (const fs::path& part : relative.parent_path()) {
        path /= part;
        if (fs::is_symlink(path)) SplitLinkedFolder(path);
    }
    path /= relative.filename();
    if (!fs::is_symlink(path)) Fail("{} is not a file of the game", relative.string());
    const fs::path target = fs::read_symlink(path);
    fs::remove(path);
    fs::copy_file(target, path);
    return path;
}
