/*
 * Builds animator graphs from inline XML, plays them on a node with a child called Dot, and reads
 * the child back after a stretch of scene time. The tests that play a graph build the tree
 * detached, hand the animator its graph and add the tree to the scene last, so listeners and a
 * chosen state are in place before the first frame.
 */
#include "engine/animation/Animator.h"

#include "engine/render/Growth.h"

#include "engine/ui/layout/LayoutFiles.h"
#include "support/SceneTest.h"

using testing::ElementsAre;

namespace {

AnimatorGraph Read(const std::string& body) {
    return AnimatorGraph::Read(LayoutFiles::Parse("<Animator>" + body + "</Animator>", "test.xml"));
}

using AnimatorTest = SceneTest;

TEST_F(AnimatorTest, FollowsTriggersAndBoolsAndUndoesItsTracks) {
    const AnimatorGraph graph = Read(R"(
        <State name="Off"/>
        <State name="On" loop="true"><Track node="Dot" x="0:0 1:100" ease="linear"/></State>
        <State name="Flash" next="Off"><Track node="Dot" active="0:0 0.2:1"/></State>
        <Transition from="Off" to="On" when="On"/>
        <Transition from="On" to="Off" when="!On"/>
        <Transition to="Flash" trigger="Hit"/>)");
    auto built = std::make_unique<Node>("n");
    Node& dot = built->AddChild("Dot");
    dot.SetAnchoredPosition({5, 0});
    Animator& animator = built->AddComponent<Animator>();
    animator.SetGraph(graph);
    std::vector<std::string> entered;
    // Subscribed before the tree joins the scene, so that entering the first state, Off, is heard
    // too.
    animator.OnStateEnter.Subscribe(animator, [&](const std::string& state) { entered.push_back(state); });
    Root().AddChild(std::move(built));

    animator.SetBool("On", true);
    // A track's x is added to where the node stood: half way through the second loop it gives 50,
    // and 5 + 50 = 55. The other 0.02 s do not count towards the loop.
    Run(1.52);
    EXPECT_NEAR(dot.AnchoredPosition().x, 55, 0.01);

    animator.SetBool("On", false);
    // This frame lets On give way to Off before the trigger comes, as the list below expects an
    // Off between On and Flash.
    Frames(1);
    animator.SetTrigger("Hit");
    Run(0.1);
    EXPECT_FALSE(dot.ActiveSelf());
    Run(1);
    EXPECT_TRUE(dot.ActiveSelf());
    EXPECT_NEAR(dot.AnchoredPosition().x, 5, 0.01);
    EXPECT_THAT(entered, ElementsAre("Off", "On", "Off", "Flash", "Off"));
    scene.reset();
}

TEST_F(AnimatorTest, TellsANodeItGrowsHowLargeItWillBe) {
    struct Case {
        const char* state;
        float seconds;
        // The final scale divided by the current one: Grow starts at 0.25, so 1 / 0.25 = 4, and
        // half way it is at 0.625, so 1.6.
        float growth;
    };
    // FarPast has reached 2 at half a second, yet is told 1 / 1.1 rather than 1 / 2, so the value
    // is bounded below. Shrink starts above its end, Pulse loops and Stretch scales one axis: all
    // three count as no growth.
    const AnimatorGraph graph = Read(R"(
        <State name="Grow"><Track node="Dot" scale="0:0.25 1:1" ease="linear"/></State>
        <State name="Overshoot"><Track node="Dot" scale="0:0.5 1:1" ease="out-back"/></State>
        <State name="FarPast"><Track node="Dot" scale="0:0.5 0.5:2 1:1" ease="linear"/></State>
        <State name="Shrink"><Track node="Dot" scale="0:2 1:1" ease="linear"/></State>
        <State name="Pulse" loop="true"><Track node="Dot" scale="0:0.5 1:1" ease="linear"/></State>
        <State name="Stretch"><Track node="Dot" scale-x="0:0.25 1:1" ease="linear"/></State>)");
    // Out-back goes past its end by about a tenth from halfway on.
    for (const Case& c :
         {Case{"Grow", 0, 4}, Case{"Grow", 0.5f, 1 / 0.625f}, Case{"Grow", 1.5f, 1}, Case{"Overshoot", 0.6f, 1 / 1.05f},
          Case{"FarPast", 0.5f, 1 / 1.1f}, Case{"Shrink", 0.5f, 1}, Case{"Pulse", 0.5f, 1}, Case{"Stretch", 0.5f, 1}}) {
        auto built = std::make_unique<Node>("n");
        Node& dot = built->AddChild("Dot");
        Animator& animator = built->AddComponent<Animator>();
        animator.SetGraph(graph);
        animator.PlayFromStart(c.state);
        Root().AddChild(std::move(built));
        // At 0 s no frame runs, so the 4 must be known once the node is in the scene.
        if (c.seconds > 0) Run(c.seconds);
        const Growth* growth = dot.GetComponent<Growth>();
        EXPECT_NEAR(growth ? growth->Remaining() : 1, c.growth, 0.02) << c.state << " at " << c.seconds << " s";
    }
    scene.reset();
}

TEST_F(AnimatorTest, RefusesAMalformedGraph) {
    // No state at all, an unknown element, keys that go back in time, and a transition to a state
    // that does not exist.
    for (const char* body : {"", "<Stat/>", R"(<State name="A"><Track x="1:0 0:1"/></State>)",
                             R"(<State name="A"/><Transition to="B"/>)"}) {
        EXPECT_THROW(Read(body), std::exception) << body;
    }
}

}  // namespace
