#include "backend/store/WriteAheadLog.h"

#include <fmt/format.h>
#include <array>
#include <cstdint>

namespace Backend {
namespace {

constexpr std::size_t kHeaderBytes = 32;
constexpr std::size_t kFrameHeaderBytes = 24;
/// The header's checksum covers the fields before it, and a frame's the page number and commit size of its header.
constexpr std::size_t kHeaderSummedBytes = 24;
constexpr std::size_t kFrameHeaderSummedBytes = 8;
/// The lowest bit tells in which byte order the checksums read the words.
constexpr std::uint32_t kMagic = 0x377f0682;
constexpr std::uint32_t kBigEndianBit = 1;
constexpr std::size_t kSmallestPage = 512;
constexpr std::size_t kLargestPage = 65536;

std::uint32_t ReadWord(std::string_view bytes, std::size_t at, bool bigEndian = true) {
    std::uint32_t word = 0;
    for (int index = 0; index < 4; ++index) {
        const auto byte = static_cast<std::uint8_t>(bytes[at + (bigEndian ? index : 3 - index)]);
        word = (word << 8) | byte;
    }
    return word;
}

struct Checksum {
    std::uint32_t first = 0;
    std::uint32_t second = 0;

    bool operator==(const Checksum&) const = default;

    /// Folds in `bytes`, a whole number of pairs of words.
    Checksum Add(std::string_view bytes, bool bigEndian) const {
        Checksum sum = *this;
        for (std::size_t at = 0; at + 8 <= bytes.size(); at += 8) {
            sum.first += ReadWord(bytes, at, bigEndian) + sum.second;
            sum.second += ReadWord(bytes, at + 4, bigEndian) + sum.first;
        }
        return sum;
    }

    static Checksum Read(std::string_view bytes, std::size_t at) {
        return {ReadWord(bytes, at), ReadWord(bytes, at + 4)};
    }
};

bool IsPageSize(std::size_t size) {
    return size >= kSmallestPage && size <= kLargestPage && (size & (size - 1)) == 0;
}

/// The frames of a log, as one generation of it wrote them: each follows from the checksum of the one before.
class Frames {
public:
    Frames(std::string_view log, std::size_t pageSize, bool bigEndian)
        : log_(log), frameBytes_(kFrameHeaderBytes + pageSize), bigEndian_(bigEndian) {}

    std::size_t Count() const { return (log_.size() - kHeaderBytes) / frameBytes_; }
    bool Commits(std::size_t index) const { return ReadWord(Frame(index), 4) != 0; }
    Checksum Sum(std::size_t index) const { return Checksum::Read(Frame(index), 16); }
    Checksum SumBefore(std::size_t index, Checksum headerSum) const { return index == 0 ? headerSum : Sum(index - 1); }
    std::array<std::uint32_t, 2> Salts(std::size_t index) const {
        return {ReadWord(Frame(index), 8), ReadWord(Frame(index), 12)};
    }

    /// Whether the frame is as it was written after a frame whose checksum was `before`, in the generation that
    /// `salts` name.
    bool IsIntact(std::size_t index, Checksum before, const std::array<std::uint32_t, 2>& salts) const {
        const std::string_view frame = Frame(index);
        const Checksum sum = before.Add(frame.substr(0, kFrameHeaderSummedBytes), bigEndian_)
                                 .Add(frame.substr(kFrameHeaderBytes), bigEndian_);
        return ReadWord(frame, 0) != 0 && Salts(index) == salts && sum == Sum(index);
    }

private:
    std::string_view Frame(std::size_t index) const {
        return log_.substr(kHeaderBytes + index * frameBytes_, frameBytes_);
    }

    std::string_view log_;
    std::size_t frameBytes_;
    bool bigEndian_;
};

/// The first frame that SQLite would not read, after which it reads none.
std::optional<std::size_t> FirstUnread(const Frames& frames, Checksum headerSum,
                                       const std::array<std::uint32_t, 2>& salts) {
    for (std::size_t index = 0; index < frames.Count(); ++index)
        if (!frames.IsIntact(index, frames.SumBefore(index, headerSum), salts)) return index;
    return std::nullopt;
}

/// Whether an intact frame after `index`, each checked against the one before it, shows that the log went on to
/// commit what SQLite would drop there.
bool IsFollowedByCommittedWork(const Frames& frames, std::size_t index, const std::array<std::uint32_t, 2>& salts) {
    for (std::size_t later = index + 1; later < frames.Count(); ++later) {
        if (frames.IsIntact(later, frames.Sum(later - 1), salts) && (frames.Commits(later) || frames.Commits(index)))
            return true;
    }
    return false;
}

/// A header that SQLite would not read makes it read no frame at all; the frames' own salts tell which are of one
/// generation.
bool HoldsCommittedFrames(const Frames& frames, Checksum headerSum) {
    if (frames.Count() == 0) return false;
    const std::array<std::uint32_t, 2> salts = frames.Salts(0);
    for (std::size_t index = 0; index < frames.Count(); ++index)
        if (frames.IsIntact(index, frames.SumBefore(index, headerSum), salts) && frames.Commits(index)) return true;
    return false;
}

}  // namespace

std::optional<std::string> FindLogDamage(std::string_view log, std::size_t pageSize) {
    if (log.size() < kHeaderBytes) return std::nullopt;
    const std::uint32_t magic = ReadWord(log, 0);
    const std::size_t loggedPageSize = ReadWord(log, 8);
    const std::array<std::uint32_t, 2> salts{ReadWord(log, 16), ReadWord(log, 20)};
    const Checksum headerSum = Checksum::Read(log, kHeaderSummedBytes);
    const bool knownMagic = (magic & ~kBigEndianBit) == kMagic;
    const bool bigEndian = (magic & kBigEndianBit) != 0;

    if (knownMagic && IsPageSize(loggedPageSize) &&
        Checksum{}.Add(log.substr(0, kHeaderSummedBytes), bigEndian) == headerSum) {
        const Frames frames(log, loggedPageSize, bigEndian);
        const std::optional<std::size_t> unread = FirstUnread(frames, headerSum, salts);
        if (!unread || !IsFollowedByCommittedWork(frames, *unread, salts)) return std::nullopt;
        return fmt::format("frame {} of {} is not as it was written, and changes committed after it would be lost",
                           *unread + 1, frames.Count());
    }
    if (!IsPageSize(pageSize)) return std::nullopt;
    for (const bool order : {true, false}) {
        if (knownMagic && order != bigEndian) continue;
        const Frames frames(log, IsPageSize(loggedPageSize) ? loggedPageSize : pageSize, order);
        // The first frame follows from the checksum that the header was written with: the one that it holds, unless
        // the damage hit that, and then the one that its fields give.
        const Checksum ofFields = Checksum{}.Add(log.substr(0, kHeaderSummedBytes), order);
        if (HoldsCommittedFrames(frames, headerSum) || HoldsCommittedFrames(frames, ofFields))
            return "its header is not as it was written, and the changes committed after it would be lost";
    }
    return std::nullopt;
}

}  // namespace Backend
