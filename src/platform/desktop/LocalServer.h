#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string>

/// The game's own `gorvane-server`. It watches a pipe that this process holds, so it ends with this object or with
/// the process, however that ends.
class LocalServer {
public:
    /// Returns at once, so that the game can get on with its own start.
    explicit LocalServer(const std::filesystem::path& dataFolder);
    ~LocalServer();
    LocalServer(const LocalServer&) = delete;
    LocalServer& operator=(const LocalServer&) = delete;

    /// Waits until the server is listening. When it cannot start, it says why on standard error and this fails.
    const std::string& Address();

private:
    pid_t pid_ = 0;
    int lifeline_ = -1;
    int output_ = -1;
    std::string address_;
};
