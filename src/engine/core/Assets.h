#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// The files shipped with the programs. They are looked up beside the executable's `bin/` folder, first in
/// `generated/` and then in `assets/`, so the working directory does not matter.
namespace Assets {

/// The file or folder at `relative`, such as "tables/Define.json", if there is one.
std::optional<std::filesystem::path> Find(std::string_view relative);

/// The contents of the file at `relative`. Fails when it is missing.
std::string Read(std::string_view relative);

/// Every file under `folder`, at any depth, whose name ends in `suffix`: sorted, in the form that `Find` takes.
std::vector<std::string> List(std::string_view folder, std::string_view suffix = "");

/// The folder that holds the running program.
std::filesystem::path ProgramFolder();

}  // namespace Assets
