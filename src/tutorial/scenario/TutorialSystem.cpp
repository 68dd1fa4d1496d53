/*
 * Keeps a queue of cloned scenarios whose front is the one being played, and lets nodes be looked
 * up by ident. StartTutorial adds at the back, and EndTuto drops the front and starts the next.
 */
#include "tutorial/scenario/TutorialSystem.h"

#include "framework/Extensions.h"
#include "framework/GameRoot.h"
#include "framework/screens/UISystem.h"
#include "tutorial/scenario/TutorialMap.h"

REGISTER_COMPONENT(TutorialRegister);

void TutorialRegister::AddData(TutorialIdent ident, Node& target) {
    index = ident;
    Target = &target;
}

void TutorialRegister::OnCreate() {
    // A target given through AddData before this point is kept.
    if (!Target) Target = &GetNode();
}

void TutorialSystem::StartTutorial(std::string_view key) {
    const auto entry =
        std::find_if(scenarioMap.begin(), scenarioMap.end(), [key](const Map& map) { return map.id == key; });
    if (entry == scenarioMap.end()) return;
    Active_ScenarioMap.emplace_back(&entry->inst->Clone(GameRoot::Instance().UISystem().UIRoot()));
    // With a size of 2 or more another scenario is playing, and EndTuto starts this one later.
    if (Active_ScenarioMap.size() == 1) StartFirst();
}

// With an empty queue nothing is popped, but `OnActiveTutoEnd` is still called.
void TutorialSystem::EndTuto() {
    if (IsActive()) Active_ScenarioMap.pop_front();
    if (IsActive()) return StartFirst();
    if (OnActiveTutoEnd) OnActiveTutoEnd();
}

TutorialRegister* TutorialSystem::GetRegister(TutorialIdent ident) const {
    return Extensions::GetValueOrDefault(registerDic, ident).Get();
}

void TutorialSystem::StartFirst() const {
    if (auto* map = Active_ScenarioMap.front()->GetComponent<TutorialMap>()) map->StartMap();
}
