#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>

namespace Backend {

/// Why the server will not serve its data folder. `what()` is the account for the log; the kind and the file are for
/// the program that started the server, which says the greeting's line in its place (see server.md) so that the game
/// can tell its player.
class StoreRefused : public std::runtime_error {
public:
    /// The log of the store is damaged.
    static constexpr char kDamagedLog[] = "damaged-log";
    /// The store itself is damaged.
    static constexpr char kDamagedStore[] = "damaged-store";
    /// Another server holds the folder.
    static constexpr char kFolderInUse[] = "folder-in-use";

    StoreRefused(std::string kind, std::filesystem::path file, const std::string& account)
        : std::runtime_error(account), kind_(std::move(kind)), file_(std::move(file)) {}

    const std::string& Kind() const { return kind_; }
    const std::filesystem::path& File() const { return file_; }

private:
    std::string kind_;
    std::filesystem::path file_;
};

}  // namespace Backend
