/*
 * Reads whole files, replaces files through a draft that is renamed into place, and sweeps up
 * drafts that were left behind. A write fills a randomly named draft beside its target, syncs it
 * if asked, and then renames it over the target. The sweep knows a draft by its name and age, so
 * the name built by the writer and the test for it must change together.
 */
#include "engine/core/Files.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <cstring>

#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace fs = std::filesystem;

namespace {

constexpr std::size_t kUniqueNameBytes = 8;
constexpr std::string_view kDraftEnding = ".tmp";
/// Far longer than any write takes.
constexpr auto kDraftLifetime = std::chrono::minutes(1);

/// ".", the random hex digits and the ending, as `WriteAtomically` names its drafts.
bool IsDraftName(std::string_view name) {
    // Two hex digits stand for a byte, so a draft's name has 1 + 16 + 4 = 21 characters.
    const std::size_t digits = kUniqueNameBytes * 2;
    if (name.size() != 1 + digits + kDraftEnding.size() || !name.starts_with('.') || !name.ends_with(kDraftEnding))
        return false;
    return std::ranges::all_of(name.substr(1, digits), [](char digit) { return std::isxdigit(digit) != 0; });
}

// Owns one open file and closes it at the end of the scope. It cannot be copied, as two owners
// would close the same number twice.
class Descriptor {
public:
    Descriptor(const fs::path& path, int flags, mode_t mode = 0)
        : number_(open(path.c_str(), flags | O_CLOEXEC, mode)) {}
    ~Descriptor() {
        if (IsOpen()) close(number_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    bool IsOpen() const { return number_ >= 0; }
    bool Sync() const { return fsync(number_) == 0; }

    std::optional<std::string> ReadAll() const {
        std::string contents;
        std::array<char, 1 << 16> buffer;
        // A count of 0 marks the end of the file and ends the loop. An error is -1, which enters
        // the body and discards what was read so far.
        while (const ssize_t count = TEMP_FAILURE_RETRY(read(number_, buffer.data(), buffer.size()))) {
            if (count < 0) return std::nullopt;
            contents.append(buffer.data(), count);
        }
        return contents;
    }

    bool WriteAll(std::string_view contents) const {
        while (!contents.empty()) {
            const ssize_t count = TEMP_FAILURE_RETRY(write(number_, contents.data(), contents.size()));
            if (count < 0) return false;
            // A write may take just part of the bytes, so the loop goes on with the rest.
            contents.remove_prefix(count);
        }
        return true;
    }

private:
    int number_;
};

}  // namespace

std::optional<std::string> Files::Read(const fs::path& file) {
    const Descriptor in(file, O_RDONLY);
    return in.IsOpen() ? in.ReadAll() : std::nullopt;
}

void Files::WriteAtomically(const fs::path& file, std::string_view contents, Access access, Durability durability) {
    // A bare name such as "a.txt" has an empty parent path, so the path is made absolute first.
    const fs::path folder = fs::absolute(file).parent_path();
    std::error_code ignored;
    // A failure here needs no check: opening the draft then fails too, and that is reported below.
    fs::create_directories(folder, ignored);

    // The draft shares the target's folder because a rename is atomic within one file system and
    // fails across two.
    const fs::path draft = folder / fmt::format(".{}{}", Random::SecureHex(kUniqueNameBytes), kDraftEnding);
    const Descriptor out(draft, O_WRONLY | O_CREAT | O_EXCL, access == Access::OwnerOnly ? 0600 : 0666);
    const bool onDisk = durability == Durability::OnDisk;
    // The order matters: the contents are synced before the rename, or a machine that stops could
    // leave the new name on a file that is cut short.
    if (!out.IsOpen() || !out.WriteAll(contents) || (onDisk && !out.Sync()) ||
        std::rename(draft.c_str(), file.c_str()) != 0) {
        // The reason is taken before the draft is removed, since that call may change errno.
        const std::string reason = std::strerror(errno);
        fs::remove(draft, ignored);
        Fail("Cannot write {}: {}", file.string(), reason);
    }
    // The new name itself is only safe once its folder is synced.
    if (onDisk) Descriptor(folder, O_RDONLY | O_DIRECTORY).Sync();
}

void Files::RemoveStaleDrafts(const fs::path& folder) {
    const auto staleBefore = fs::file_time_type::clock::now() - kDraftLifetime;
    std::error_code error;
    // Passing `error` makes a folder that is missing or cannot be walked end the loop instead of
    // throwing.
    for (auto entry = fs::recursive_directory_iterator(folder, fs::directory_options::skip_permission_denied, error);
         !error && entry != fs::recursive_directory_iterator(); entry.increment(error)) {
        std::error_code ignored;
        if (IsDraftName(entry->path().filename().string()) && entry->is_regular_file(ignored) &&
            entry->last_write_time(ignored) < staleBefore)
            fs::remove(entry->path(), ignored);
    }
}

TemporaryFolder::TemporaryFolder() {
    std::string name = (fs::temp_directory_path() / "scratch-XXXXXX").string();
    // mkdtemp writes the chosen letters over the X's in place, so `name` holds the real path
    // afterwards.
    if (!mkdtemp(name.data())) Fail("Cannot make {}: {}", name, std::strerror(errno));
    path_ = name;
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    fs::remove_all(path_, ignored);
}
