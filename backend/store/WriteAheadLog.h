#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace Backend {

/// What is wrong with the write-ahead log `log` of a database whose pages are `pageSize` bytes, or nothing when SQLite
/// will read it whole.
///
/// SQLite reads a log up to its first frame that fails its checksum and drops that frame and all after it without a
/// word, so one damaged frame loses every change committed after it. Frames that a kill left half-written at the end
/// of the log, and frames left over from before the log last started again, are no damage: they were never committed,
/// or are in the database already. A frame is damage when later frames of the same log are intact and commit, or when
/// it commits itself and intact frames follow it; a damaged header is damage when intact committed frames follow it.
std::optional<std::string> FindLogDamage(std::string_view log, std::size_t pageSize);

}  // namespace Backend
