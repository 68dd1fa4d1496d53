#pragma once

#include <string>

/// Hands the address to the system's browser, without a shell in between. A failure is logged.
void OpenInBrowser(const std::string& address);
