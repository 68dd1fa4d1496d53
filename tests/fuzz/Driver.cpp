// Tries a fuzz target on seeded mutations of its real inputs for a while, or on the files it is given.

#include <CLI/CLI.hpp>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <iostream>

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "fuzz/Fuzz.h"

// The compiler ships the sanitizers' header whether or not this build links their runtime, so ask the compiler.
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define GORVANE_SANITIZED 1
#endif
#elif defined(__SANITIZE_ADDRESS__)
#define GORVANE_SANITIZED 1
#endif
#ifdef GORVANE_SANITIZED
#include <sanitizer/common_interface_defs.h>
#endif

namespace {

using Clock = std::chrono::steady_clock;

constexpr std::size_t kLongestInput = 1 << 16;
constexpr int kMostMutationsAtOnce = 6;
constexpr std::uint8_t kEdgeBytes[] = {0x00, 0x01, 0x7F, 0x80, 0xC0, 0xC3, 0xCC, 0xD9, 0xDC, 0xDE, 0xE0, 0xEF,
                                       0xF0, 0xFF, '"',  '\\', '<',  '>',  '{',  '}',  '[',  ']',  ':',  ',',
                                       '0',  '9',  '-',  '.',  '%',  '&',  '=',  '?',  '\r', '\n', ' '};

/// Mutates inputs as a fuzzer would, but blindly: with no coverage to steer it, it leans on the real inputs, the
/// target's own words and a handful of byte values that decoders treat specially.
class Mutator {
public:
    Mutator(const FuzzTarget& target, std::vector<std::string> corpus, std::uint64_t seed)
        : target_(target), corpus_(std::move(corpus)), random_(seed) {
        if (corpus_.empty()) corpus_.emplace_back();
    }

    std::string Next() {
        // Now and then, go on from the last mutant, to reach further from the seeds.
        std::string input = !last_.empty() && random_.Range(0, 4) == 0 ? last_ : Pick();
        const int count = random_.Range(1, kMostMutationsAtOnce + 1);
        for (int i = 0; i < count; ++i) Mutate(input);
        if (input.size() > kLongestInput) input.resize(kLongestInput);
        return last_ = input;
    }

private:
    const std::string& Pick() { return corpus_[Index(corpus_.size())]; }
    std::size_t Index(std::size_t size) { return static_cast<std::size_t>(random_.Range(0, static_cast<int>(size))); }

    void Mutate(std::string& input) {
        const std::size_t at = Index(input.size() + 1);
        switch (random_.Range(0, 8)) {
            case 0:
                if (at < input.size()) input[at] = static_cast<char>(input[at] ^ (1 << random_.Range(0, 8)));
                return;
            case 1:
                if (at < input.size()) input[at] = static_cast<char>(kEdgeBytes[Index(std::size(kEdgeBytes))]);
                return;
            case 2: input.insert(at, 1, static_cast<char>(random_.Range(0, 256))); return;
            case 3: input.erase(at, static_cast<std::size_t>(random_.Range(1, 16))); return;
            case 4: {
                // Repeats a piece, which builds nesting and long runs.
                const std::size_t from = Index(input.size() + 1);
                const std::string piece = input.substr(from, static_cast<std::size_t>(random_.Range(1, 64)));
                for (int times = random_.Range(1, 4); times > 0; --times) input.insert(at, piece);
                return;
            }
            case 5: {
                const std::string& other = Pick();
                input = input.substr(0, at) + other.substr(Index(other.size() + 1));
                return;
            }
            case 6:
                if (!target_.words.empty()) input.insert(at, target_.words[Index(target_.words.size())]);
                return;
            default: {
                // Changes a number, which is often a length or a count.
                const std::size_t digit = input.find_first_of("0123456789", at);
                if (digit == std::string::npos) return;
                const std::size_t end = std::min(input.find_first_not_of("0123456789", digit), input.size());
                constexpr const char* kNumbers[] = {
                    "0", "1", "-1", "255", "65536", "2147483648", "99999999999999999999"};
                input.replace(digit, end - digit, kNumbers[Index(std::size(kNumbers))]);
                return;
            }
        }
    }

    const FuzzTarget& target_;
    std::vector<std::string> corpus_;
    Random random_;
    std::string last_;
};

struct Slowest {
    double seconds = 0;
    std::string input;
};

void Try(const std::string& name, const FuzzTarget& target, std::string_view bytes, Slowest& slowest) {
    Fuzz::SetCurrentInput(name, bytes);
    const auto start = Clock::now();
    try {
        target.run(bytes);
    } catch (const std::exception& error) {
        Fuzz::Failed(fmt::format("An exception escaped: {}", error.what()));
    }
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    if (seconds > slowest.seconds) slowest = {seconds, std::string(bytes)};
}

#ifdef GORVANE_SANITIZED
void OnSanitizerReport() {
    Fuzz::Failed("The sanitizers stopped the program");
}
#endif

struct Options {
    std::string target;
    double seconds = 3;
    std::uint64_t seed = 1;
    std::vector<std::string> files;
    bool list = false;
};

/// The files that targets write need not outlast them, so they go to memory where the system has a folder for that.
void PreferMemoryForTemporaryFiles() {
    std::error_code error;
    if (!std::getenv("TMPDIR") && std::filesystem::is_directory("/dev/shm", error)) ::setenv("TMPDIR", "/dev/shm", 0);
}

int Run(const Options& options) {
    if (options.list) {
        for (const auto& [name, target] : Fuzz::Targets()) std::cout << name << '\n';
        return 0;
    }
    const FuzzTarget* target = Fuzz::Find(options.target);
    if (!target) {
        std::cerr << "There is no fuzz target " << options.target << "; --list names them\n";
        return 2;
    }
#ifdef GORVANE_SANITIZED
    __sanitizer_set_death_callback(OnSanitizerReport);
#endif
    PreferMemoryForTemporaryFiles();
    // A target checks what its decoders log itself; the log of a million inputs is only noise.
    Log::SetSink([](Log::Level, std::string_view) {});
    Fuzz::SetCurrentInput(options.target, "");
    if (target->setUp) target->setUp();

    std::vector<std::string> corpus = target->seeds ? target->seeds() : std::vector<std::string>{};
    long long executions = 0;
    Slowest slowest;
    if (!options.files.empty()) {
        for (const std::string& file : options.files) {
            const auto bytes = Files::Read(file);
            if (!bytes) Fail("Cannot read {}", file);
            Try(options.target, *target, *bytes, slowest);
            ++executions;
        }
    } else {
        for (const std::string& seed : corpus) Try(options.target, *target, seed, slowest);
        Mutator mutator(*target, corpus, options.seed);
        const auto end = Clock::now() + std::chrono::duration<double>(options.seconds);
        for (; Clock::now() < end; ++executions) Try(options.target, *target, mutator.Next(), slowest);
    }
    if (target->tearDown) target->tearDown();
    Log::SetSink({});
    constexpr std::size_t kShown = 120;
    fmt::print("{}: {} real inputs, {} mutants, seed {}; the slowest input took {:.3f} s: {}\n", options.target,
               corpus.size(), executions, options.seed, slowest.seconds,
               Fuzz::Quote(std::string_view(slowest.input).substr(0, kShown)));
    return 0;
}

}  // namespace

int main(int count, char** arguments) {
    Options options;
    CLI::App app("Tries a fuzz target of Gorvane on mutations of real inputs, or on the given files.");
    app.add_option("target", options.target, "The target's name");
    app.add_option("files", options.files, "Inputs to try instead of mutating");
    app.add_option("--seconds", options.seconds, "How long to mutate");
    app.add_option("--seed", options.seed, "The seed of the mutations");
    app.add_flag("--list", options.list, "Name the targets");
    CLI11_PARSE(app, count, arguments);
    try {
        return Run(options);
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}
