/*
 * Checks skeletons from parsing to playback, mostly on one small puppet described in JSON. The
 * fixture plays it in a scene that is stepped by hand, and gathers the names of events and of
 * ended animations in one list, so that a test can compare their order across both signals. Other
 * tests read poses, skins and visible slots straight from the parsed data, or go through the
 * shipped skeleton files.
 */
#include "engine/animation/Skeleton.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/Assets.h"
#include "engine/core/Value.h"
#include "engine/scene/Scene.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;

// The numbers are picked to be traced by hand: swing ends at 0.04 s with events at 0 and 0.03, so
// one long step can cross several loops. The arm is transparent unless an animation shows it, and
// the armed skin leaves out the body.
Value Puppet() {
    return Value::FromJson(R"({
        "scale": 0.5,
        "bones": [{"name": "root", "rotation": 90}, {"name": "arm", "parent": "root", "x": 10, "alpha": 0}],
        "slots": [{"name": "body", "bone": "root"}, {"name": "weapon", "bone": "arm"}],
        "skins": {"basic": {"parts": {"body": {"sprite": "torso", "box": [0, 0, 40, 20]}}},
                  "armed": {"parts": {"weapon": {"sprite": "sword", "box": [0, 0, 1, 1]}}}},
        "animations": {
            "swing": {"duration": 0.04, "events": [{"time": 0, "name": "sound"}, {"time": 0.03, "name": "hit"}]},
            "idle": {"duration": 1, "tracks": [{"bone": "arm", "property": "x", "keys": [[0, 0], [1, 40, "in-quad"]]},
                                               {"bone": "arm", "property": "alpha", "keys": [[0, 1]]}]}}})");
}

class SkeletonTest : public testing::Test {
protected:
    SkeletonTest() {
        skeleton.SetData(SkeletonData::Parse("puppet", Puppet()));
        skeleton.OnEvent().Subscribe(
            scene, [this](const std::string&, const SkeletonEvent& event) { heard.push_back(event.name); });
        skeleton.OnComplete().Subscribe(scene, [this](const std::string& name) { heard.push_back(name + " ended"); });
    }

    Scene scene;
    // Refers to a component inside the scene, so it has to be declared after it: members are
    // initialised in the order of their declaration.
    Skeleton& skeleton = scene.Root().AddChild("Puppet").AddComponent<Skeleton>();
    std::vector<std::string> heard;
};

TEST_F(SkeletonTest, EventsFireOnceAndOnlyWhileActive) {
    skeleton.Play("swing");
    skeleton.SetActive(false);
    // Longer than the whole of swing, so any time that passed while inactive would be heard.
    scene.Step(0.05);
    EXPECT_THAT(heard, IsEmpty());

    skeleton.SetActive(true);
    // Runs 0.1 s, well past the end at 0.04, to show that an animation without a loop does not
    // start over and keeps its name once ended.
    for (int frame = 0; frame < 10; ++frame) scene.Step(0.01);
    EXPECT_THAT(heard, ElementsAre("sound", "hit", "swing ended"));
    EXPECT_EQ(skeleton.AnimationName(), "swing");
}

TEST_F(SkeletonTest, ALongFrameCrossesLoopsAndTheQueueInOrder) {
    skeleton.Play("swing", true);
    // 0.09 s is two loops of 0.04 and 0.01 of a third, whose event at 0 has fired already.
    scene.Step(0.09);
    EXPECT_THAT(heard, ElementsAre("sound", "hit", "swing ended", "sound", "hit", "swing ended", "sound"));

    heard.clear();
    skeleton.Queue("idle", true);
    // The third loop stands at 0.01: it reaches hit at 0.03 and ends at 0.04, where the queued
    // idle takes over although swing was looping. Idle has no events and lasts 1 s, so nothing
    // more is heard.
    scene.Step(0.09);
    EXPECT_THAT(heard, ElementsAre("hit", "swing ended"));
    EXPECT_EQ(skeleton.AnimationName(), "idle");
}

TEST_F(SkeletonTest, AnAnimationReplacedByAHandlerFiresNothingMore) {
    const std::function<void()> replacements[] = {[&] { skeleton.Play("idle"); }, [&] { skeleton.Clear(); },
                                                  [&] { skeleton.SetData(SkeletonData::Parse("other", Puppet())); }};
    for (const auto& replace : replacements) {
        // Lives for one round, so that each replacement is tried without the one before it.
        const Lifetime handler;
        skeleton.OnEvent().Subscribe(handler, replace);
        heard.clear();
        skeleton.Play("swing");
        // The fixture subscribed first and notes the sound before the replacement runs. The step
        // would also cross hit and the end of swing, which must now stay silent.
        scene.Step(0.09);
        EXPECT_THAT(heard, ElementsAre("sound"));
    }
}

TEST_F(SkeletonTest, TheNewestLoadFinishesInALaterFrameEvenWhenInactive) {
    skeleton.SetActive(false);
    skeleton.Load("1_SkeletonData", [&] { heard.push_back("hero"); });
    // Replaces the load before it, whose callback is then not called: "hero" must be missing from
    // the list.
    skeleton.Load("10_SkeletonData", [&] { heard.push_back(skeleton.Data().name); });
    EXPECT_THAT(heard, IsEmpty());
    scene.Step(0.01);
    scene.Step(0.01);
    EXPECT_THAT(heard, ElementsAre("10_SkeletonData"));
}

TEST_F(SkeletonTest, PosesInheritAndSkinsFallBackOnTheDefault) {
    const SkeletonData& data = skeleton.Data();
    const auto arm = data.Pose(data.FindAnimation("idle"), 0.5f).at(1);
    // At half time in-quad gives a quarter of 40, which is added to the arm's own 10. The 20 is
    // halved by the scale, and the root's quarter turn points it along y.
    EXPECT_NEAR(Distance(arm.transform.origin, {0, 10}), 0, 1e-4);
    EXPECT_EQ(arm.alpha, 1);
    // Without an animation the arm keeps its own alpha of 0, which idle's track replaced with 1
    // above.
    EXPECT_EQ(data.Pose(nullptr, 0).at(1).alpha, 0);
    // The body's 40 by 20 box, halved to 20 by 10 and turned by 90 degrees.
    EXPECT_NEAR(Distance(skeleton.Bounds().Size(), {10, 20}), 0, 1e-4);
    // Slot 0 is the body, which armed does not mention, so its part comes from basic.
    EXPECT_EQ(data.FindSkin("armed")->parts.at(0).value().sprite, "torso");
}

TEST_F(SkeletonTest, MistakesAreNamed) {
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"bones", R"([{"name": "root", "parent": "root"}])", "no earlier bone \"root\""},
        {"slots", R"([{"name": "body", "bone": "tail"}])", "no bone \"tail\""},
        {"skins", "{}", "no skin"},
        {"skins", R"({"basic": {"tint": "blue"}})", "not a colour"},
        {"animations", R"({"a": {"duration": 0}})", "too short"},
        {"animations", R"({"a": {"duration": 1, "events": [{"time": 2, "name": "hit"}]}})", "outside"},
        {"animations", R"({"a": {"duration": 1, "tracks": [{"bone": "arm", "property": "x", "keys": []}]}})", "keys"}};
    for (const auto& [member, json, complaint] : cases) {
        // One member of a valid puppet is swapped, so the complaint can be traced to that member.
        // A parent must stand earlier in the list, which also rules out a bone as its own parent.
        const Value broken = Puppet().Set(member, Value::FromJson(json));
        EXPECT_THAT([&] { SkeletonData::Parse("broken", broken); },
                    ThrowsMessage<std::exception>(HasSubstr(complaint)));
    }
    EXPECT_THAT([&] { skeleton.SetData("nobody"); }, ThrowsMessage<std::exception>(HasSubstr("skeletons/nobody.json")));
    EXPECT_THAT([&] { skeleton.Play("dance"); }, ThrowsMessage<std::exception>(HasSubstr("no animation \"dance\"")));
}

TEST_F(SkeletonTest, EachAnimationKnowsThePartsThatItShows) {
    // The spark hangs from the arm: it shows only where both are opaque.
    const auto data = SkeletonData::Parse("thrower", Value::FromJson(R"({
        "bones": [{"name": "root"}, {"name": "arm", "parent": "root", "alpha": 0},
                  {"name": "spark", "parent": "arm"}, {"name": "ghost", "parent": "root", "alpha": 0}],
        "slots": [{"name": "body", "bone": "root"}, {"name": "spark", "bone": "spark"},
                  {"name": "ghost", "bone": "ghost"}],
        "skins": {"basic": {}},
        "animations": {
            "throw": {"duration": 1, "tracks": [{"bone": "arm", "property": "alpha",
                                                 "keys": [[0, 0], [0.5, 0], [0.6, 1], [1, 0]]}]},
            "vanish": {"duration": 1, "tracks": [{"bone": "root", "property": "alpha", "keys": [[0, 0]]},
                                                  {"bone": "arm", "property": "alpha", "keys": [[0, 1]]}]}}})"));
    // The arm is transparent at both ends of throw and opaque at 0.6, so looking at the first and
    // last keys would miss the spark. The ghost stays at 0 throughout.
    EXPECT_THAT(data->FindAnimation("throw")->slotsShown, ElementsAre(true, true, false));
    // The root's 0 reaches every bone below it, even the arm that has a 1 of its own.
    EXPECT_THAT(data->FindAnimation("vanish")->slotsShown, ElementsAre(false, false, false));
}

TEST_F(SkeletonTest, ASkeletonReadAheadIsReadOnceAndAMissingOneStillFailsNamingItsFile) {
    // Asking twice is allowed, and a missing file raises nothing here: its failure waits for Find.
    for (const char* name : {"10_SkeletonData", "nobody", "10_SkeletonData"}) SkeletonData::ReadAhead(name);
    const auto ahead = SkeletonData::Find("10_SkeletonData");
    EXPECT_EQ(ahead->name, "10_SkeletonData");
    EXPECT_FALSE(ahead->animations.empty());
    EXPECT_EQ(SkeletonData::Find("10_SkeletonData"), ahead);
    EXPECT_THAT([&] { SkeletonData::Find("nobody"); },
                ThrowsMessage<std::exception>(HasSubstr("skeletons/nobody.json")));
}

TEST_F(SkeletonTest, EveryShippedSkeletonLoadsAndHasItsPictures) {
    const auto files = Assets::List("skeletons", "_SkeletonData.json");
    // An empty list would let the loops below pass without checking anything.
    ASSERT_FALSE(files.empty());
    for (const std::filesystem::path file : files) {
        for (const auto& skin : SkeletonData::Find(file.stem().string())->skins) {
            for (const auto& part : skin.parts) {
                // A skin may leave a slot without a part, and a part may be a plain coloured box
                // without a sprite.
                if (!part || part->sprite.empty()) continue;
                EXPECT_TRUE(Sprite::Exists(part->sprite)) << file << " lacks " << part->sprite;
            }
        }
    }
}

}  // namespace
