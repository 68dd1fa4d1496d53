/*
 * Starts the server as a child process and drives it over HTTP. Three channels tie the two
 * together: the child's standard input, whose closing tells it to exit; its standard output, read
 * for one greeting line that carries the port; and its standard error, kept in a memory file for
 * the log. Test commands go as POST requests to that port, so they need the greeting to have been
 * read first.
 */
#include "support/ServerProcess.h"

#include <fcntl.h>
#include <netinet/in.h>
#include <spawn.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <utility>

#include "engine/core/Assets.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"

namespace {

constexpr std::string_view kGreeting = "listening on http://127.0.0.1:";
constexpr int kOk = 200;

struct Pipe {
    int reader;
    int writer;
};

Pipe OpenPipe() {
    // Close-on-exec keeps other programs that this process starts from inheriting an end. A stray
    // copy of a write end would hold back the end of file that the reader waits for.
    std::array<int, 2> ends{};
    if (::pipe2(ends.data(), O_CLOEXEC) != 0) Fail("Cannot open a pipe");
    return {ends[0], ends[1]};
}

std::vector<std::string> CommandLine(const ServerProcess::Options& options) {
    std::vector<std::string> words{Assets::ProgramFolder() / "gorvane-server", "--exit-with-stdin",
                                   fmt::format("--port={}", options.port), "--data-dir", options.dataFolder};
    if (options.test) words.insert(words.end(), {"--test", fmt::format("--seed={}", options.seed)});
    if (options.now)
        words.insert(words.end(), {fmt::format("--clock={}", options.now->ToUnixSeconds()),
                                   fmt::format("--utc-offset={}", options.utcOffset.TotalMinutes())});
    return words;
}

// Blocks until a line is complete or the writers are gone; in the second case it returns what came
// before, perhaps nothing.
std::string ReadLine(int file) {
    std::string line;
    for (char letter = 0; ::read(file, &letter, 1) == 1 && letter != '\n';) line += letter;
    return line;
}

}  // namespace

// Starting from the given clock spares the first `SetTime` a request when it falls in the same
// second.
ServerProcess::ServerProcess(const Options& options) : second_(options.now ? options.now->ToUnixSeconds() : 0) {
    const Pipe output = OpenPipe();
    Spawn(CommandLine(options), output.writer, options.descriptorLimit);
    ::close(output.writer);
    // With this process's copy of the write end closed, a server that dies before its greeting
    // ends the read instead of hanging it.
    const std::string greeting = ReadLine(output.reader);
    ::close(output.reader);
    if (!greeting.starts_with(kGreeting)) {
        // Waiting for the exit first lets the log hold the server's last words. The destructor
        // does not run when a constructor throws, so the log's descriptor is closed here, after it
        // has been read.
        Stop();
        const std::string log = Log();
        ::close(errors_);
        Fail("gorvane-server did not start: {}", log);
    }
    port_ = Strings::ToInt(greeting.substr(kGreeting.size())).value();
    control_.emplace(port_);
}

ServerProcess::~ServerProcess() {
    Stop();
    // Whatever the server had to say belongs in the output of the test.
    std::fputs(Log().c_str(), stderr);
    ::close(errors_);
}

std::string ServerProcess::Address() const {
    return fmt::format("http://127.0.0.1:{}", port_);
}

std::string ServerProcess::Log() const {
    // Opening the descriptor through /proc gives a new file offset that starts at 0, so reading
    // the log does not move the place where the server writes.
    return Files::Read(fmt::format("/proc/self/fd/{}", errors_)).value_or("");
}

void ServerProcess::SetTime(DateTime utc) {
    // Compares whole seconds: at 50 frames a second, about one call in 50 sends a request.
    if (utc.ToUnixSeconds() == second_ || pid_ == 0) return;
    second_ = utc.ToUnixSeconds();
    Command("clock", {{"now", second_}});
}

void ServerProcess::MoveDeadlinesOn(std::chrono::milliseconds by) {
    Command("deadlines", {{"after", static_cast<std::int64_t>(by.count())}});
}

void ServerProcess::Grant(Config::TYPE_ITEM type, int index, std::uint64_t count, int account) {
    Command("grant", {{"type", type}, {"index", index}, {"count", count}, {"account", account}});
}

std::map<Config::TYPE_GOODS, std::uint64_t> ServerProcess::Goods(int account) {
    std::map<Config::TYPE_GOODS, std::uint64_t> goods;
    const Value answer = Command("goods", {{"account", account}});
    // The members' names are the goods' numbers written as text, so "3" becomes the type with
    // value 3.
    for (const auto& [type, count] : answer.Members()) goods[Config::TYPE_GOODS{std::stoi(type)}] = count.AsUInt64();
    return goods;
}

void ServerProcess::SetProgress(const Value& progress) {
    Command("progress", progress);
}

void ServerProcess::FailNext(std::string_view endpoint, std::string_view how) {
    Command("fail-next", {{"endpoint", endpoint}, {"how", how}});
}

bool ServerProcess::Stop() {
    // The input must be closed before the wait, since that is what makes the server exit. Both
    // handles are swapped for their empty values, so a second call closes and waits for nothing,
    // and returns false.
    if (input_ >= 0) ::close(std::exchange(input_, -1));
    int status = 0;
    if (pid_ == 0 || ::waitpid(std::exchange(pid_, 0), &status, 0) < 0) return false;
    // A server ended by a signal, as in `Kill`, has not exited by itself and counts as not clean.
    return WIFEXITED(status) && WEXITSTATUS(status) == EXIT_SUCCESS;
}

void ServerProcess::Kill() {
    if (pid_ != 0) ::kill(pid_, SIGKILL);
    Stop();
}

void ServerProcess::Spawn(std::vector<std::string> arguments, int output, std::optional<int> descriptorLimit) {
    const Pipe input = OpenPipe();
    input_ = input.writer;
    // A memory file takes output without a reader, whereas a full pipe would block the server.
    errors_ = ::memfd_create("server-log", MFD_CLOEXEC);
    std::vector<char*> argv;
    // These pointers lead into `arguments`, which must stay unchanged until the spawn has
    // returned.
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    ::posix_spawn_file_actions_init(&actions);
    ::posix_spawn_file_actions_adddup2(&actions, input.reader, STDIN_FILENO);
    ::posix_spawn_file_actions_adddup2(&actions, output, STDOUT_FILENO);
    ::posix_spawn_file_actions_adddup2(&actions, errors_, STDERR_FILENO);
    // The child inherits the limit in force when it starts, and this process gets its own back at once.
    rlimit ownLimit{};
    ::getrlimit(RLIMIT_NOFILE, &ownLimit);
    rlimit childLimit = ownLimit;
    // Lowers the soft limit alone; with the hard one untouched, this process may raise its own
    // back.
    if (descriptorLimit) childLimit.rlim_cur = static_cast<rlim_t>(*descriptorLimit);
    ::setrlimit(RLIMIT_NOFILE, &childLimit);
    const int error = ::posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), environ);
    ::setrlimit(RLIMIT_NOFILE, &ownLimit);
    ::posix_spawn_file_actions_destroy(&actions);
    ::close(input.reader);
    // posix_spawn returns its error number rather than setting errno.
    if (error != 0) Fail("Cannot run {}", arguments[0]);
}

Value ServerProcess::Command(std::string_view name, const Value& arguments) {
    // The name becomes the path, as in "/test/clock". Any status but 200 fails the test with the
    // server's reply.
    const auto response = control_->Request("POST", fmt::format("/test/{}", name), arguments.ToJson());
    if (response.status != kOk) Fail("The server refused \"{}\" ({}): {}", name, response.status, response.body);
    return response.body.empty() ? Value() : Value::FromJson(response.body);
}

HeldPort::HeldPort(int port) : socket_(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    // The server's own connections may linger on the port after it has gone, as it closed them first.
    const int reuse = 1;
    ::setsockopt(socket_, SOL_SOCKET, SO_REUSEADDR, &reuse, sizeof reuse);
    const sockaddr_in address{.sin_family = AF_INET,
                              .sin_port = htons(static_cast<std::uint16_t>(port)),
                              .sin_addr = {htonl(INADDR_LOOPBACK)}};
    if (::bind(socket_, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        ::close(socket_);
        // The socket is closed before failing, as the destructor will not run for a half-built
        // object.
        Fail("Port {} was taken as soon as its server had gone", port);
    }
}

HeldPort::~HeldPort() {
    ::close(socket_);
}
