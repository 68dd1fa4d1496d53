/*
 * Runs tweens and sequences on one node for set stretches of time and checks its position, the
 * order of callbacks and what remains active. Moves are linear, so that the position expected at a
 * given moment is plain arithmetic. The easing curves are tested apart, without a scene.
 */
#include "engine/tween/Tweens.h"
#include "support/SceneTest.h"

using testing::ElementsAre;

namespace {

class TweenTest : public SceneTest {
protected:
    Tween MoveX(float to, float seconds) { return Tweens::MoveLocalX(node, to, seconds).SetEase(Ease::Linear); }
    Action Note(std::string word) {
        return [this, word] { notes.push_back(word); };
    }
    float X() const { return node.LocalPosition().x; }

    Node& node = Root().AddChild("n");
    std::vector<std::string> notes;
};

TEST_F(TweenTest, EachStepStartsFromWhereTheLastEnded) {
    // The scaling runs beside the first move. The node reaches 100 at 1 s, rests until 2 s and is
    // back at 0 at 3 s. At 2.5 s it is at 50 only if the second move started from 100, not from
    // where the node stood when the sequence was built.
    Sequence(node).Append(MoveX(100, 1)).Join(Tweens::Scale(node, 3, 0.5f)).AppendInterval(1).Append(MoveX(0, 1));
    Run(0.5);
    EXPECT_NEAR(X(), 50, 0.01);
    EXPECT_EQ(node.Scale(), (Vec2{3, 3}));
    Run(2);
    EXPECT_NEAR(X(), 50, 0.01);
    Run(0.5);
    EXPECT_EQ(X(), 0);
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(TweenTest, CompletingRunsEveryCallbackOnceInOrder) {
    Sequence sequence(node);
    sequence.Append(MoveX(10, 1).OnComplete(Note("moved")))
        .AppendCallback([&] {
            notes.push_back("middle");
            // Completes the sequence from inside its own callback: the rest must run at once,
            // skipping the interval of 5 s, without calling "middle" again.
            sequence.Complete();
        })
        .Append(MoveX(20, 0))
        .AppendInterval(5)
        .AppendCallback(Note("last"))
        .OnComplete(Note("done"))
        .OnKill(Note("killed"));
    Run(1.2);
    EXPECT_THAT(notes, ElementsAre("moved", "middle", "last", "done", "killed"));
    EXPECT_EQ(X(), 20);
}

TEST_F(TweenTest, LoopsAndYoyo) {
    const Tween yoyo = Sequence(node).Append(MoveX(10, 1)).Append(MoveX(30, 1)).SetLoops(-1, LoopType::Yoyo);
    // One pass takes 2 s, by way of 10 to 30. At 1.5 s it is at 20, at 3 s a second into the way
    // back, at 10, and at 4.5 s half a second into the third pass, at 5.
    for (const float expected : {20.f, 10.f, 5.f}) {
        Run(1.5);
        EXPECT_NEAR(X(), expected, 0.01);
    }
    yoyo.Kill();

    Sequence(node).AppendCallback(Note("tick")).AppendInterval(0.1f).SetLoops(3);
    // One long step spans several loops of 0.1 s, and none of their callbacks may be lost; the
    // second after it must add no more.
    scene->Step(0.3);
    Run(1);
    EXPECT_EQ(notes.size(), 3);
}

TEST_F(TweenTest, TheNewestTweenOfAValueWins) {
    MoveX(100, 2).OnComplete(Note("old"));
    Tweens::MoveLocalY(node, 7, 2);
    Run(0.5);
    // Takes over x from the older tween, which still runs to its end at 2 s and calls back, but no
    // longer moves the node. The tween of y is left alone.
    MoveX(-5, 0.5f);
    Run(2);
    EXPECT_EQ(node.LocalPosition(), (Vec2{-5, 7}));
    EXPECT_THAT(notes, ElementsAre("old"));
}

TEST_F(TweenTest, AKeptTweenRestartsAndAKilledOneStops) {
    const Tween kept = MoveX(10, 1).SetDelay(1).SetAutoKill(false).OnStart(Note("start"));
    Run(3);
    kept.Restart();
    // The restart waits out the delay of 1 s again, so half a second of movement remains: 5 of 10.
    // Killing leaves the node there.
    Run(1.5);
    Tweens::Kill(&node);
    Run(1);
    EXPECT_NEAR(X(), 5, 0.01);
    EXPECT_THAT(notes, ElementsAre("start", "start"));
}

TEST(EaseTest, CurvesPassThroughKnownPoints) {
    const std::tuple<const char*, float, float> cases[] = {
        {"out-quad", 0.5f, 0.75f},     {"in-out-sine", 0.5f, 0.5f},       {"in-back", 0.5f, -0.0877f},
        {"out-bounce", 0.5f, 0.7656f}, {"in-out-quart", 0.25f, 0.03125f}, {"out-expo", 1, 1},
    };
    for (const auto& [name, progress, expected] : cases) {
        EXPECT_NEAR(Evaluate(ParseEase(name).value(), progress), expected, 1e-4) << name;
    }
}

}  // namespace
