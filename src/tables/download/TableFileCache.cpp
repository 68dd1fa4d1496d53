#include "tables/download/TableFileCache.h"

#include <algorithm>
#include <filesystem>

#include "engine/core/DataFolder.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"

namespace SaveLoadHelper {
namespace {

using namespace std::string_view_literals;

/// The stream header (root object 1, no headers, version 1.0), then the start of string object 1.
constexpr std::string_view kRecordStart = "\x00\x01\0\0\0\xFF\xFF\xFF\xFF\x01\0\0\0\0\0\0\0\x06\x01\0\0\0"sv;
constexpr char kMessageEnd = 0x0B;

// The text's length is written seven bits to a byte, lowest first.
constexpr int kLengthBits = 7;
constexpr int kMaxLengthBytes = 5;
constexpr unsigned kMoreFollows = 0x80;

std::string Encode(std::string_view text) {
    std::string record(kRecordStart);
    size_t length = text.size();
    for (; length >= kMoreFollows; length >>= kLengthBits) record += static_cast<char>(length | kMoreFollows);
    record += static_cast<char>(length);
    return record.append(text) + kMessageEnd;
}

/// Takes the length off the front of `bytes`.
std::optional<uint64_t> TakeLength(std::string_view& bytes) {
    uint64_t length = 0;
    for (int group = 0; group < kMaxLengthBytes && !bytes.empty(); ++group) {
        const auto byte = static_cast<unsigned char>(bytes.front());
        bytes.remove_prefix(1);
        length |= uint64_t{byte & ~kMoreFollows} << (group * kLengthBits);
        if (!(byte & kMoreFollows)) return length;
    }
    return std::nullopt;
}

std::optional<std::string> Decode(std::string_view record) {
    if (!record.starts_with(kRecordStart)) return std::nullopt;
    record.remove_prefix(kRecordStart.size());
    const auto length = TakeLength(record);
    if (!length || record.size() != *length + 1 || record.back() != kMessageEnd) return std::nullopt;
    return std::string(record.substr(0, *length));
}

std::filesystem::path PathOf(std::string_view fileName) {
    if (!IsValidFileName(fileName)) Fail("A table file's name has other characters than letters, digits and _");
    return DataFolder::Current().Path() / fileName;
}

}  // namespace

bool IsValidFileName(std::string_view fileName) {
    const auto isAllowed = [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
    };
    return !fileName.empty() && std::all_of(fileName.begin(), fileName.end(), isAllowed);
}

bool FileExists(std::string_view fileName) {
    std::error_code ignored;
    return std::filesystem::is_regular_file(PathOf(fileName), ignored);
}

bool DataSave(std::string_view json, std::string_view fileName) {
    const std::filesystem::path file = PathOf(fileName);
    if (json.find_first_not_of(" \t\n\v\f\r") == std::string_view::npos) {
        Log::Info("json null");
        return false;
    }
    try {
        // Every start fetches the tables that the server lists, and a file found short is discarded, so the download
        // waits for no disk: a flush of each file held the title page up for most of a second.
        Files::WriteAtomically(file, Encode(json), Files::Access::Everyone, Files::Durability::WhileRunning);
        return true;
    } catch (const std::exception& error) {
        Log::Info("The file could not be opened:{}", error.what());
        return false;
    }
}

std::optional<std::string> DataLoad(std::string_view fileName) {
    if (!FileExists(fileName)) return "";
    if (const auto record = Files::Read(PathOf(fileName))) return Decode(*record);
    Log::Info("The file could not be opened:{}", fileName);
    return "";
}

void DataDelete(std::string_view fileName) {
    std::error_code ignored;
    std::filesystem::remove(PathOf(fileName), ignored);
}

}  // namespace SaveLoadHelper
