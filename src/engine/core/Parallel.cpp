#include "engine/core/Parallel.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

namespace {

/// Leaves cores for the graphics driver and the rest of the machine.
constexpr unsigned kMostThreads = 8;

double waited = 0;

int HelpersFor(int count) {
    const unsigned cores = std::clamp(std::thread::hardware_concurrency(), 1u, kMostThreads);
    return std::min(count, static_cast<int>(cores)) - 1;
}

}  // namespace

void Parallel::For(int count, const std::function<void(int)>& task) {
    std::atomic<int> next = 0;
    std::exception_ptr failure;
    std::mutex failureLock;
    const auto work = [&] {
        for (int index; (index = next++) < count;) {
            try {
                task(index);
            } catch (...) {
                const std::scoped_lock lock(failureLock);
                if (!failure) failure = std::current_exception();
            }
        }
    };

    std::vector<std::jthread> helpers;
    for (int helper = 0; helper < HelpersFor(count); ++helper) helpers.emplace_back(work);
    work();
    const auto doneHere = std::chrono::steady_clock::now();
    helpers.clear();
    waited += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - doneHere).count();
    if (failure) std::rethrow_exception(failure);
}

double Parallel::WaitedMilliseconds() {
    return waited;
}
