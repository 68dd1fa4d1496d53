#pragma once

#include <functional>

/// Work that splits into independent pieces, done on the calling thread and a few others at once.
namespace Parallel {

/// Calls `task(0)` to `task(count - 1)`, each once, in no set order, and returns when all have returned. The tasks
/// must not touch the scene or anything else that the calling thread owns; they may log. An exception that a task
/// throws is thrown again here, once the others are done.
void For(int count, const std::function<void(int)>& task);
/// The same, with `first` done on the calling thread while the others start on the tasks, as for work that only that
/// thread may do.
void For(int count, const std::function<void(int)>& task, const std::function<void()>& first);

/// The milliseconds that callers of `For` would have waited for other threads to finish, ever, were each thread to
/// have a core of its own: in each call, by how much the processor time of the busiest thread exceeded the caller's.
double WaitedMilliseconds();

/// The processor time that the calling thread has used so far, which neither other programs nor other threads skew.
double ThreadProcessorMilliseconds();

}  // namespace Parallel
