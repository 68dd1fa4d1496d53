#include "engine/core/CallStack.h"

#include <dlfcn.h>
#include <execinfo.h>
#include <fmt/core.h>

#include <array>

std::string DescribeCallStack() {
    std::array<void*, 64> frames{};
    const int count = backtrace(frames.data(), static_cast<int>(frames.size()));
    std::string text;
    for (int depth = 1; depth < count; ++depth) {
        Dl_info info{};
        if (!dladdr(frames[depth], &info)) continue;
        const auto offset = static_cast<char*>(frames[depth]) - static_cast<char*>(info.dli_fbase);
        text += fmt::format("파일명:{0}, 라인:{1:#x}, 함수명:{2}\n", info.dli_fname, offset,
                            info.dli_sname ? info.dli_sname : "?");
    }
    return text;
}
