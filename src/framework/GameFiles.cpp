/*
 * Lists the shipped files folder by folder, parses each on worker threads with the parser for its
 * kind, and then gathers the failures on the calling thread. An empty problem text is the mark of
 * a good file throughout.
 */
#include "framework/GameFiles.h"

#include <pugixml.hpp>

#include "engine/core/Assets.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Parallel.h"
#include "engine/core/Value.h"

namespace {

enum class Kind { Json, Xml };

struct Folder {
    std::string_view name;
    std::string_view suffix;
    Kind kind;
};

/// Every folder of shipped files that the game reads, with what their files are written in. The sounds are left out:
/// a damaged one is only silent.
constexpr Folder kFolders[] = {
    {"tables", ".json", Kind::Json}, {"texts", ".json", Kind::Json},   {"layouts", ".xml", Kind::Xml},
    {"theme", ".xml", Kind::Xml},    {"animators", ".xml", Kind::Xml}, {"skeletons", ".json", Kind::Json},
    {"art", ".svg", Kind::Xml},
};

/// Why the text cannot be read as `kind`; empty when it can.
std::string ProblemOf(const std::string& text, Kind kind) {
    if (kind == Kind::Xml) {
        pugi::xml_document document;
        const pugi::xml_parse_result result = document.load_buffer(text.data(), text.size());
        // pugixml's result converts to true only when the parse succeeded; otherwise the offset
        // tells where it stopped.
        return result ? "" : fmt::format("{} at byte {}", result.description(), result.offset);
    }
    // The parsed value is thrown away. Only whether parsing throws matters, and the exception's
    // text becomes the problem.
    try {
        Value::FromJson(text);
        return "";
    } catch (const std::exception& error) {
        return error.what();
    }
}

}  // namespace

namespace GameFiles {

std::vector<std::string> FindDamaged() {
    std::vector<std::pair<std::string, Kind>> files;
    for (const Folder& folder : kFolders)
        for (std::string& name : Assets::List(folder.name, folder.suffix))
            files.emplace_back(std::move(name), folder.kind);
    // Sized before the threads start, with one slot for each file. A task writes only its own
    // slot, so no lock is needed and nothing reallocates meanwhile.
    std::vector<std::string> problems(files.size());
    Parallel::For(static_cast<int>(files.size()), [&](int i) {
        const auto& [name, kind] = files[static_cast<size_t>(i)];
        const std::optional<std::string> text = Assets::Find(name) ? Files::Read(*Assets::Find(name)) : std::nullopt;
        problems[static_cast<size_t>(i)] = text ? ProblemOf(*text, kind) : "it cannot be opened";
    });
    // Collected after the parallel part, so the log and the result keep the order of the listing.
    std::vector<std::string> damaged;
    for (size_t i = 0; i < files.size(); ++i) {
        if (problems[i].empty()) continue;
        // A file that no longer resolves to a path is reported under its asset name.
        const auto file = Assets::Find(files[i].first);
        damaged.push_back(file ? file->string() : files[i].first);
        Log::Error("The game file {} is damaged and cannot be read: {}", damaged.back(), problems[i]);
    }
    return damaged;
}

}  // namespace GameFiles
