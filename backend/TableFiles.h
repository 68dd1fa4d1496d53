#pragma once

#include <map>
#include <string>

#include "engine/core/Value.h"

namespace Backend {

/// The table files that the game downloads: the very tables that this server plays by.
class TableFiles {
public:
    static constexpr std::string_view kPathPrefix = "/tables/";

    /// Reads the files of the loaded tables. `address` is where this server is reached.
    explicit TableFiles(std::string address);

    /// The "TableList" for a game that reports `knownVersion`: empty when that is ours, else every file.
    Value List(const Value& knownVersion) const;
    /// The file with that download name; null for any other text.
    const std::string* Find(std::string_view name) const;

private:
    std::string address_;
    int version_;
    std::map<std::string, std::string, std::less<>> files_;
};

}  // namespace Backend
