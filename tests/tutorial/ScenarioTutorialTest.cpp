/*
 * Runs a two-step scenario built from inline layout text, first waiting out a timer and then
 * waiting for a tap, and checks that a repeated start is held until the running scenario ends.
 */
#include "engine/ui/Layouts.h"
#include "support/ScreenTest.h"
#include "tutorial/scenario/TutorialSystem.h"

namespace {

using ScenarioTutorialTest = ScreenTest;

TEST_F(ScenarioTutorialTest, StepsRunInTurnAndASecondScenarioWaits) {
    Node& lesson = Root().AddChild(Layouts::BuildFromText(R"(
        <Node class="TutorialMap" active="false">
          <Node class="TutorialEntityWaitTime" wait="1" shows="First" active="false"><Node name="First" active="false"/></Node>
          <Node class="TutorialEntityClickAny" active="false"><Node name="ClickAble" size="100"/></Node>
        </Node>)",
                                                          "Lesson.xml"));
    auto& system = Root().AddChild("System").AddComponent<TutorialSystem>();
    system.scenarioMap = {{"lesson", &lesson}};
    // The unknown key has no entry in the map and must not block the lesson. The second "lesson"
    // request arrives while the first is running.
    for (const char* key : {"unknown", "lesson", "lesson"}) system.StartTutorial(key);
    EXPECT_EQ(NodeQuery::FindVisible("First").size(), 1);

    Wait(1.1);
    // At 200 the tap misses the target of size 100, so the step stays; the tap at the origin hits
    // it.
    TapAt({200, 0});
    EXPECT_TRUE(IsVisible("ClickAble"));
    TapAt({0, 0});
    Step();
    EXPECT_FALSE(IsVisible("ClickAble") || IsVisible("First"));

    // Ending the first run lets the waiting one start from its first step, which shows First
    // again.
    system.EndTuto();
    EXPECT_TRUE(IsVisible("First"));
}

}  // namespace
