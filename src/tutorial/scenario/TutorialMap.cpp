/*
 * Plays the steps under a node in a coroutine, in the order they were collected.
 */
#include "tutorial/scenario/TutorialMap.h"

#include "tutorial/scenario/TutorialEntity.h"

REGISTER_COMPONENT(TutorialMap);

void TutorialMap::StartMap() {
    const std::vector<TutorialEntity*> steps = GetNode().GetComponentsInChildren<TutorialEntity>();
    scenario.assign(steps.begin(), steps.end());
    StartRoutine(Run());
}

Routine TutorialMap::Run() {
    for (; !scenario.empty(); scenario.pop_front()) {
        // This reference stays valid across the wait, because the entry is popped only after its
        // step has ended and its node is destroyed.
        const Handle<TutorialEntity>& step = scenario.front();
        step->SetActive(true);
        step->StartEntity();
        co_await Wait::Until([&step] { return step->Complete; });
        step->GetNode().Destroy();
    }
    GetNode().Destroy();
}
