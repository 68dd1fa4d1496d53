#pragma once

#include <string>

/// The calls that led here, innermost first and one to a line. A running program does not know its source lines, so
/// each frame gives its binary, its offset there (which `addr2line` resolves) and its symbol when that is exported.
std::string DescribeCallStack();
