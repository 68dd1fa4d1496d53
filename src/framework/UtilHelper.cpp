/*
 * Runs asynchronous steps one after another. Each continuation shares ownership of the `Loop`,
 * which keeps it alive between steps.
 */
#include "framework/UtilHelper.h"

namespace GorvaneHelpers::UtilHelper {
namespace {

struct Loop {
    int count;
    AsyncStep onAction;
    Action onFinish;
    int index = 0;
};

void RunStep(const std::shared_ptr<Loop> loop) {
    if (loop->index == loop->count) return loop->onFinish();
    loop->onAction(loop->index, [loop, step = loop->index] {
        // A second call of step 0's continuation finds `index` at 1 and is ignored.
        if (loop->index != step) return;
        ++loop->index;
        RunStep(loop);
    });
}

}  // namespace

void AsyncForEach(int spinCount, AsyncStep OnAction, Action OnFinish) {
    if (spinCount > 0) RunStep(std::make_shared<Loop>(Loop{spinCount, std::move(OnAction), std::move(OnFinish)}));
}

}  // namespace GorvaneHelpers::UtilHelper
