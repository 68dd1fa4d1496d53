#pragma once

#include <string>
#include <string_view>

/// Writes `number`, given in decimal or scientific notation, in one of the number styles of `Format`.
/// Works on the digits, so integers of any size stay exact.
std::string FormatNumber(std::string_view number, std::string_view style);
