#pragma once

#include <string>
#include <string_view>
#include <vector>

class Value;

/// Real inputs for the targets to start from.
namespace Seeds {

/// The first rows of a shipped table, as its file holds them.
Value TableRows(std::string_view table, std::size_t rows);
/// A few shipped rows and a reply of the game server, with numbers, texts and bytes of every size.
std::vector<Value> Values();

}  // namespace Seeds
