#include "engine/core/Assets.h"

#include <array>
#include <set>

#include "engine/core/Files.h"
#include "engine/core/Log.h"

namespace fs = std::filesystem;

namespace Assets {
namespace {

const std::array<fs::path, 2>& Roots() {
    static const std::array roots{ProgramFolder().parent_path() / "generated",
                                  ProgramFolder().parent_path() / "assets"};
    return roots;
}

/// Names also come from downloaded tables, and must not lead out of the asset folders.
bool StaysInside(const fs::path& relative) {
    const fs::path normal = relative.lexically_normal();
    return normal.is_relative() && (normal.empty() || *normal.begin() != "..");
}

}  // namespace

std::optional<fs::path> Find(std::string_view relative) {
    if (!StaysInside(relative)) return std::nullopt;
    for (const fs::path& root : Roots()) {
        std::error_code error;
        if (fs::exists(root / relative, error)) return root / relative;
    }
    return std::nullopt;
}

std::string Read(std::string_view relative) {
    const auto file = Find(relative);
    auto contents = file ? Files::Read(*file) : std::nullopt;
    if (!contents) Fail("The asset {} is missing or unreadable", relative);
    return std::move(*contents);
}

std::vector<std::string> List(std::string_view folder, std::string_view suffix) {
    std::set<std::string> names;
    for (const fs::path& root : Roots()) {
        std::error_code error;
        // An install may be made of links to the folders of another.
        const auto options = fs::directory_options::follow_directory_symlink;
        for (const auto& entry : fs::recursive_directory_iterator(root / folder, options, error)) {
            const std::string name = entry.path().lexically_relative(root).generic_string();
            if (entry.is_regular_file() && name.ends_with(suffix)) names.insert(name);
        }
    }
    return {names.begin(), names.end()};
}

fs::path ProgramFolder() {
    static const fs::path folder = fs::read_symlink("/proc/self/exe").parent_path();
    return folder;
}

}  // namespace Assets
