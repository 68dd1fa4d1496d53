#pragma once

#include <string_view>
#include <vector>

/// For each character, whether a line may start with it. Thai and Korean break between words.
std::vector<bool> FindLineBreaks(std::u32string_view text);
