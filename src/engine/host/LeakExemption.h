#pragma once

#if __has_include(<sanitizer/lsan_interface.h>) && defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>

/// What is allocated while one of these lives is never reported as leaked. D-Bus and graphics drivers keep memory
/// for good, and drivers are unloaded before the report, so they cannot be suppressed by name.
using LeakExemption = __lsan::ScopedDisabler;
#else
// A constructor of its own lets a const one be declared without an initialiser, as the sanitizers' type can be.
struct [[maybe_unused]] LeakExemption {
    LeakExemption() {}
};
#endif
