#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string>

/// The game's own `gorvane-server`. It watches a pipe that this process holds, so it ends with this object or with
/// the process, however that ends.
class LocalServer {
public:
    enum class State { Starting, Listening, Refused };

    /// What a server that did not start names as its reason when it has named none, or could not be run.
    static constexpr char kDidNotStart[] = "did-not-start";

    /// Starts nothing yet: the game first sees that it can run before anything of the player's is opened.
    explicit LocalServer(std::filesystem::path dataFolder);
    ~LocalServer();
    LocalServer(const LocalServer&) = delete;
    LocalServer& operator=(const LocalServer&) = delete;

    /// Runs the server on the data folder, once. Returns at once, so that the game can get on with its own start.
    void Start();
    /// Reads what the server has said of its start, without waiting; starting until `Start`. Once it is listening or
    /// has refused, that stays.
    State Poll();
    /// Once listening.
    const std::string& Address() const { return address_; }
    /// Once refused: the kind of trouble the server named ("damaged-log", "damaged-store", "folder-in-use"), or
    /// `kDidNotStart`; and the file it named, if any. Its own account of it is on standard error.
    const std::string& Refusal() const { return refusal_; }
    const std::string& RefusedFile() const { return refusedFile_; }

private:
    void Read(const std::string& firstLine);

    std::filesystem::path dataFolder_;
    bool started_ = false;
    pid_t pid_ = 0;
    int lifeline_ = -1;
    int output_ = -1;
    std::string heard_;
    State state_ = State::Starting;
    std::string address_;
    std::string refusal_;
    std::string refusedFile_;
};
