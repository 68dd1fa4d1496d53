#include "engine/core/Parallel.h"

#include <algorithm>
#include <atomic>
#include <ctime>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

namespace {

/// On a machine with more cores, the rest are left to the graphics driver and to other programs.
constexpr unsigned kMostThreads = 8;

double waited = 0;

int HelpersFor(int count) {
    const unsigned cores = std::clamp(std::thread::hardware_concurrency(), 1u, kMostThreads);
    return std::min(count, static_cast<int>(cores)) - 1;
}

}  // namespace

void Parallel::For(int count, const std::function<void(int)>& task) {
    For(count, task, {});
}

void Parallel::For(int count, const std::function<void(int)>& task, const std::function<void()>& first) {
    std::atomic<int> next = 0;
    std::mutex lock;
    std::exception_ptr failure;
    double busiest = 0;
    const auto work = [&] {
        const double start = ThreadProcessorMilliseconds();
        for (int index; (index = next++) < count;) {
            try {
                task(index);
            } catch (...) {
                const std::scoped_lock locked(lock);
                if (!failure) failure = std::current_exception();
            }
        }
        const double spent = ThreadProcessorMilliseconds() - start;
        const std::scoped_lock locked(lock);
        busiest = std::max(busiest, spent);
        return spent;
    };

    std::vector<std::jthread> helpers;
    // The calling thread's own work counts as a task, so that the tasks start beside it.
    for (int helper = 0; helper < HelpersFor(count + (first ? 1 : 0)); ++helper) helpers.emplace_back(work);
    const double start = ThreadProcessorMilliseconds();
    if (first) first();
    const double ownShare = ThreadProcessorMilliseconds() - start + work();
    helpers.clear();
    // Where the caller's own work outlasted every helper's, it waited for none.
    waited += std::max(0.0, busiest - ownShare);
    if (failure) std::rethrow_exception(failure);
}

double Parallel::WaitedMilliseconds() {
    return waited;
}

double Parallel::ThreadProcessorMilliseconds() {
    timespec now{};
    ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}
