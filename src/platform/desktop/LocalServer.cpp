/*
 * Runs the server as a child process and learns from the first line of its output whether it came
 * up. `Start` ties two pipes to the child: one is its standard input, held open as a lifeline, and
 * the other carries its output back. `Poll` gathers that output without blocking and gives the
 * first line to `Read`, which settles the state for good.
 */
#include "platform/desktop/LocalServer.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>

#include "engine/core/Assets.h"
#include "engine/core/Log.h"

namespace {

constexpr std::string_view kGreeting = "listening on ";
constexpr std::string_view kRefusal = "refused ";

struct Pipe {
    int reader;
    int writer;
};

std::string Program() {
    return Assets::ProgramFolder() / "gorvane-server";
}

// Close-on-exec keeps the game's own ends out of the child. If the child held the writer of its
// own input, closing the lifeline would never show it an end of input. The copies that dup2 makes
// onto standard input and output do not carry the flag.
Pipe OpenPipe() {
    int ends[2];
    if (::pipe2(ends, O_CLOEXEC) != 0) Fail("Cannot open a pipe");
    return {ends[0], ends[1]};
}

/// Returns 0 when the program cannot be run.
pid_t Spawn(std::vector<std::string> words, int input, int output) {
    // The pointers lead into `words`, which must stay unchanged until the spawn is over; a null
    // ends the list.
    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    ::posix_spawn_file_actions_init(&actions);
    ::posix_spawn_file_actions_adddup2(&actions, input, STDIN_FILENO);
    ::posix_spawn_file_actions_adddup2(&actions, output, STDOUT_FILENO);
    // In a session of its own, Ctrl+C reaches only the game, which still has its last requests to send.
    posix_spawnattr_t attributes;
    ::posix_spawnattr_init(&attributes);
    ::posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID);

    pid_t pid = 0;
    const int error = ::posix_spawn(&pid, argv[0], &actions, &attributes, argv.data(), environ);
    ::posix_spawnattr_destroy(&attributes);
    ::posix_spawn_file_actions_destroy(&actions);
    return error == 0 ? pid : 0;
}

}  // namespace

LocalServer::LocalServer(std::filesystem::path dataFolder) : dataFolder_(std::move(dataFolder)) {}

void LocalServer::Start() {
    if (started_) return;
    started_ = true;
    const Pipe input = OpenPipe();
    const Pipe output = OpenPipe();
    lifeline_ = input.writer;
    output_ = output.reader;
    // The child's ends are closed here straight after the spawn. While this process still held the
    // writer of the output, a server that died would never show as end of file, and `Poll` would
    // stay at starting.
    pid_ = Spawn({Program(), "--port=0", "--exit-with-stdin", "--data-dir", dataFolder_}, input.reader, output.writer);
    ::close(input.reader);
    ::close(output.writer);
    ::fcntl(output_, F_SETFL, ::fcntl(output_, F_GETFL) | O_NONBLOCK);
    // Nothing runs that could speak, so an empty line settles the state as refused with
    // `kDidNotStart`.
    if (pid_ == 0) Read("");
}

// The lifeline closes before the wait, which has no time limit and relies on the server leaving
// when its input ends. A pid of 0 is skipped, because `waitpid` would take it to mean any child in
// the process group.
LocalServer::~LocalServer() {
    if (!started_) return;
    ::close(lifeline_);
    while (pid_ != 0 && ::waitpid(pid_, nullptr, 0) < 0 && errno == EINTR) continue;
    ::close(output_);
}

LocalServer::State LocalServer::Poll() {
    char letters[256];
    while (started_ && state_ == State::Starting) {
        const ssize_t count = ::read(output_, letters, sizeof letters);
        if (count < 0) return state_;  // Nothing more yet.
        if (count == 0) {
            // The output ended before a full line came, so what was heard until then is judged as
            // it stands.
            Read(heard_);
            break;
        }
        heard_.append(letters, static_cast<size_t>(count));
        // A line may arrive in pieces, such as "listen" and then "ing on ...", so the search runs
        // over all that was heard. `Read` moves the state on from starting, which ends the loop.
        if (const size_t end = heard_.find('\n'); end != std::string::npos) Read(heard_.substr(0, end));
    }
    return state_;
}

void LocalServer::Read(const std::string& firstLine) {
    if (firstLine.starts_with(kGreeting)) {
        address_ = firstLine.substr(kGreeting.size());
        state_ = State::Listening;
        return;
    }
    state_ = State::Refused;
    if (!firstLine.starts_with(kRefusal)) {
        refusal_ = kDidNotStart;
        Log::Error("The local server, {}, did not start", Program());
        return;
    }
    // "refused damaged-log my file" leaves "damaged-log my file": the gap is at 11, the kind is
    // "damaged-log" and the file is "my file". Only the first space splits, so a path may contain
    // others; without one, the whole text is the kind.
    const std::string reason = firstLine.substr(kRefusal.size());
    const size_t gap = reason.find(' ');
    refusal_ = reason.substr(0, gap);
    if (gap != std::string::npos) refusedFile_ = reason.substr(gap + 1);
    Log::Warning("The local server refused to start: {} {}", refusal_, refusedFile_);
}
