/*
 * Drives small components through a scene frame by frame and checks when their hooks run, what
 * ends their callbacks and routines, how named references are found and how anchors place a
 * rectangle. The components leave traces in a journal, a step count or an error list, and the
 * tests compare these after running frames or a stretch of time. Destruction completes in a later
 * frame, so a test that destroys a node runs time before it looks for the result.
 */
#include "engine/reactive/ReactiveProperty.h"
#include "engine/reactive/Timer.h"
#include "engine/tween/Tweens.h"
#include "support/SceneTest.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

using Journal = std::vector<std::string>;

// Writes "node.hook" to a journal shared by several nodes, so that one list shows the order
// between them. The journal is held by reference and must outlive the component, whose last note
// comes from `OnDestroy`.
class Recorder : public Component {
public:
    explicit Recorder(Journal& journal) : journal_(journal) {}

private:
    void Note(const char* hook) { journal_.push_back(GetNode().Name() + "." + hook); }
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void Update() override { Note("update"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }

    Journal& journal_;
};

struct Walker : Component {
    // Takes its first step before any wait, the second inside `Stride` just before `inBetween`,
    // and the third only if it is resumed once `Stride` has ended. The final count therefore tells
    // where the routine stopped.
    Routine Walk(Action inBetween) {
        ++steps;
        co_await Wait::Seconds(0.1);
        co_await Stride(inBetween);
        ++steps;
    }
    Routine Stride(Action inBetween) {
        ++steps;
        inBetween();
        co_return;
    }

    int steps = 0;
};

struct Holder : Component {
    Ref<Node> Title{this, "Title"};
    RefList<Node> Tabs{this, "Tab"};
};

struct Cell : Component {
    Ref<Node> Title{this, "Title"};
};

class NodeTest : public SceneTest {
protected:
    // The nodes are destroyed, and a frame run, while `journal` still exists: recorders note their
    // disabling and destruction in it, and members are gone once this body has ended.
    ~NodeTest() override { Root().DestroyChildren(), Frames(1); }
    Journal journal;
};

TEST_F(NodeTest, HooksRunInOrderAndCreationIgnoresActivity) {
    auto parent = std::make_unique<Node>("p");
    parent->AddComponent<Recorder>(journal);
    parent->AddChild("c").AddComponent<Recorder>(journal);
    parent->SetActive(false);
    Node& added = Root().AddChild(std::move(parent));
    Frames(1);
    // The child is created before its parent, and both are created though the parent is inactive;
    // neither is enabled, started or updated.
    EXPECT_THAT(std::exchange(journal, {}), ElementsAre("c.create", "p.create"));

    added.SetActive(true);
    added.SetActive(false);
    added.SetActive(true);
    // Drops the notes of the switching on and off, leaving only what the next frame adds: one
    // start for each node, however often it was activated before.
    journal.clear();
    Frames(1);
    EXPECT_THAT(std::exchange(journal, {}), ElementsAre("p.start", "c.start", "p.update", "c.update"));

    const Handle<Node> handle = &added;
    added.Destroy();
    // `Destroy` only asks for the end: the handle stays good until the next frame has run.
    EXPECT_TRUE(handle);
    Frames(1);
    EXPECT_FALSE(handle);
    EXPECT_THAT(journal, ElementsAre("p.disable", "c.disable", "p.destroy", "c.destroy"));
}

TEST_F(NodeTest, ANodeActivatedWhileItIsBeingCreatedIsEnabledWhole) {
    struct Waker : Component {
        void OnCreate() override { SetActive(true); }
    };
    auto node = std::make_unique<Node>("n");
    // The waker is added before the recorder, so it activates the node while the recorder has yet
    // to be created. The recorder must still see its creation first and then be enabled exactly
    // once.
    node->AddComponent<Waker>();
    node->AddComponent<Recorder>(journal);
    node->SetActive(false);
    Root().AddChild(std::move(node));
    Frames(1);
    EXPECT_THAT(journal, ElementsAre("n.create", "n.enable", "n.start", "n.update"));
}

TEST_F(NodeTest, ANodeMayBeDestroyedFromItsOwnCallbacks) {
    ReactiveProperty<int> property;
    const std::function<void(Walker&, Action)> triggers[] = {
        [](Walker& walker, Action destroy) { Timer::Every(walker, 0.1, destroy); },
        [](Walker& walker, Action destroy) { Tweens::Scale(walker.GetNode(), 2, 0.1f).OnComplete(destroy); },
        [](Walker& walker, Action destroy) { walker.StartRoutine(walker.Walk(destroy)); },
        [&](Walker& walker, Action destroy) { property.Subscribe(walker, destroy); },
    };
    for (const auto& trigger : triggers) {
        Walker& walker = Root().AddChild("n").AddComponent<Walker>();
        int calls = 0;
        trigger(walker, [&] {
            ++calls;
            walker.GetNode().Destroy();
        });
        // Time enough for the repeating timer of 0.1 s to fire more than once, so a single call
        // shows that it ended with its node.
        Run(0.3);
        property.Set(property.Get() + 1);
        EXPECT_EQ(calls, 1);
        EXPECT_EQ(Root().ChildCount(), 0);
    }
}

TEST_F(NodeTest, ARoutineStartsAtOnceAndEndsWithDeactivationOrFailure) {
    Walker& walker = Root().AddChild("n").AddComponent<Walker>();
    const auto stepsTaken = [&](Action inBetween) {
        walker.steps = 0;
        // An earlier run may have left the node inactive, and a routine needs it active.
        walker.SetActive(true);
        walker.StartRoutine(walker.Walk(inBetween));
        // 0.08 s falls short of the routine's wait of 0.1 s, so only the first step is taken; the
        // next 0.1 s carries it past the wait.
        Run(0.08);
        EXPECT_EQ(walker.steps, 1);
        Run(0.1);
        return walker.steps;
    };
    EXPECT_EQ(stepsTaken([] {}), 3);
    // Both the deactivation and the failure happen inside `Stride`, after the second step, and
    // `Walk` is not resumed for its third.
    EXPECT_EQ(stepsTaken([&] { walker.SetActive(false); }), 2);
    EXPECT_EQ(stepsTaken([] { Fail("tripped"); }), 2);
    EXPECT_THAT(TakeErrors(), ElementsAre("tripped"));
}

TEST_F(NodeTest, ReferencesPreferTheirOwnScopeAndReportWhatIsMissing) {
    auto screen = std::make_unique<Node>("Screen");
    Holder& holder = screen->AddComponent<Holder>();
    Node& cell = screen->AddChild("Cell");
    cell.AddComponent<Cell>();
    cell.AddChild("Title");
    // Deeper than the title under "Cell", yet this is the one the holder must find, since the
    // other lies in the scope of a component with a `Title` of its own.
    Node& title = screen->AddChild("Frame").AddChild("Header").AddChild("Title");
    for (const char* name : {"Tab1", "Tab2", "Tab4"}) screen->AddChild(name);
    Root().AddChild(std::move(screen));

    EXPECT_EQ(holder.Title.Get(), &title);
    // Numbering starts at 1 and stops at the first gap: "Tab3" is absent, so "Tab4" is not counted
    // and index 2 throws.
    EXPECT_EQ(holder.Tabs.Count(), 2);
    EXPECT_THROW(holder.Tabs[2], std::exception);

    Cell& bare = Root().AddChild("Bare").AddComponent<Cell>();
    // The missing title is reported as soon as the component is added, before anything reads it;
    // reading it then throws.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Title")));
    EXPECT_THROW(bare.Title.Get(), std::exception);
}

TEST_F(NodeTest, AnchorsFollowTheParentsRectangle) {
    Node& parent = Root().AddChild("p");
    Node& bar = parent.AddChild("bar");
    bar.SetAnchors({0, 1}, {1, 1});
    bar.SetPivot({0.5f, 1});
    bar.SetSizeDelta({-20, 30});
    parent.SetSize({200, 100});
    parent.SetScale(2);
    // The bar is stretched along the parent's top edge: 200 - 20 = 180 wide and 30 high, hanging
    // from y = 50, so it spans -90 to 90 and 20 to 50. The parent's scale of 2 doubles these.
    EXPECT_EQ(bar.WorldRect(), (Rect{{-180, 40}, {180, 100}}));

    bar.SetWorldPosition({10, 10});
    // World (10, 10) is (5, 5) inside the scaled parent, and the anchor is at the top middle, (0,
    // 50): 5 - 50 = -45.
    EXPECT_EQ(bar.AnchoredPosition(), (Vec2{5, -45}));
}

}  // namespace
