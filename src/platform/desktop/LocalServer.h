#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string>

/// The game's own `gorvane-server`. It watches a pipe that this process holds, so it ends with this object or with
/// the process, however that ends.
class LocalServer {
public:
    /// Returns once the server is listening. When it cannot start, it says why on standard error and this fails.
    explicit LocalServer(const std::filesystem::path& dataFolder);
    ~LocalServer() { Stop(); }
    LocalServer(const LocalServer&) = delete;
    LocalServer& operator=(const LocalServer&) = delete;

    const std::string& Address() const { return address_; }

private:
    void Stop();

    pid_t pid_ = 0;
    int lifeline_ = -1;
    std::string address_;
};
