#pragma once

#include <optional>
#include <string>
#include <string_view>

/// The downloaded table files, kept in the data folder under their download names. Each holds its text as one string
/// record of the binary format MS-NRBF.
///
/// Names come from the server, so every function fails on one that is not just letters, digits and underscores.
namespace SaveLoadHelper {

bool IsValidFileName(std::string_view fileName);
bool FileExists(std::string_view fileName);

/// Replaces the file in one step and returns whether it did. A blank text is not saved.
bool DataSave(std::string_view json, std::string_view fileName);
/// The saved text; empty when there is no file or it cannot be opened, and nothing when it is corrupt.
std::optional<std::string> DataLoad(std::string_view fileName);
void DataDelete(std::string_view fileName);

}  // namespace SaveLoadHelper
