/*
 * Checks how layout text becomes placed nodes, from parsing and expansion to arrangement, cloning,
 * language changes and loading in later frames. Show wraps the given text in a root node, adds it
 * to the UI and runs a frame, after which At and Get look names up in the layout shown last.
 * Expected errors are announced before the step that raises them. The piecewise build and the
 * piecewise expansion are each held against their one-pass counterpart by comparing trees
 * flattened to strings.
 */
#include "UiFixture.h"
#include "engine/core/Assets.h"
#include "engine/text/Label.h"
#include "engine/ui/TextSource.h"
#include "engine/ui/groups/LayoutGroup.h"
#include "engine/ui/layout/LayoutExpansion.h"
#include "engine/ui/layout/LayoutFiles.h"

// GoogleTest finds this overload by argument-dependent lookup, so it stands outside the unnamed
// namespace. A failed comparison of boxes then prints their corners.
void PrintTo(const Rect& box, std::ostream* out) {
    *out << box.min.x << ',' << box.min.y << " to " << box.max.x << ',' << box.max.y;
}

namespace {

// Inside these tests the plain name LayoutFiles means this fixture, so the engine's own
// LayoutFiles has to be written with a leading ::.
class LayoutFiles : public UiFixture {};

class CountingGroup : public LayoutGroup {
public:
    CountingGroup() : LayoutGroup({}) {}
    float Measure(Axis) override { return 0; }
    // Runs once for each axis, so one full arrangement adds 2 to the count.
    void Arrange(Axis) override { ++passes; }

    int passes = 0;
};
// Lets the layout text below name the group as a tag.
REGISTER_COMPONENT(CountingGroup);

// The insets run top, right, bottom, left: "1 2 3 4" leaves x from 4 to 198 and y from 3 to 99. A
// row centres what it holds and skips inactive nodes with their gaps: 40 + 10 + 50 fills 100 of
// 200, so N starts at 50 + 40 + 10 = 100. Growing shares what is left: 200 less padding of 20 and
// a fixed 30 is 150, split 2 to 1, so N gets 50. The column stacks from the top, and the RedDot
// takes neither room nor a gap.
TEST_F(LayoutFiles, PlaceNodes) {
    // Each case lies in a box of 200 by 100 whose lower left corner is the origin.
    const std::pair<std::string, Rect> cases[] = {
        {R"(<Node name="N"/>)", {{0, 0}, {200, 100}}},
        {R"(<Node name="N" inset="1 2 3 4"/>)", {{4, 3}, {198, 99}}},
        {R"(<Node name="N" inset=" 1  2 3 4 "/>)", {{4, 3}, {198, 99}}},
        {R"(<Node name="N" size="20 10" right="5" top="6"/>)", {{175, 84}, {195, 94}}},
        {R"(<Node name="N" size="20" anchor="bottom" x="10" y="4"/>)", {{100, 4}, {120, 24}}},
        {R"(<Node name="N" top="0"><Node inset="5"><Node size="20"/></Node></Node>)", {{0, 70}, {200, 100}}},
        {R"(<Row gap="10"><Node size="40"/><Node size="9" active="false"/><Node name="N" width="50"/></Row>)",
         {{100, 0}, {150, 100}}},
        {R"(<Row padding="10"><Node grow="2"/><Node name="N" width="fill"/><Node width="30"/></Row>)",
         {{110, 10}, {160, 90}}},
        {R"(<Row><Node width="150"/><Node name="N"><Node size="80"/></Node></Row>)", {{150, 0}, {200, 100}}},
        {R"(<Column gap="5"><Node height="20"/><RedDot/><Node name="N" size="10" anchor="right"/></Column>)",
         {{190, 65}, {200, 75}}},
        {R"(<Grid gap="10"><Repeat count="3"><Node size="60 20"/></Repeat><Node name="N" size="60 20"/></Grid>)",
         {{0, 50}, {60, 70}}},
        {R"(<Grid columns="2" alignRows="true" cell="0 30"><Node/><Node/><Node name="N"/></Grid>)",
         {{50, 40}, {150, 70}}},
        {R"(<Button name="N" style="small" size="50" width="60" left="0"/>)", {{0, 25}, {60, 75}}},
    };
    for (const auto& [xml, box] : cases) {
        // A node is placed by its centre, so the offset of half the size brings the corner to the
        // origin. Earlier cases stay in the UI, but At searches the newest.
        Show(R"(<Node size="200 100" x="100" y="50">)" + xml + "</Node>");
        EXPECT_EQ(At("N").WorldRect(), box) << xml;
    }
}

TEST_F(LayoutFiles, APopupGrowsWithItsWrappedTextEvenWhileHidden) {
    Show(R"(<Popup name="P"><Column><Label name="L" style="body" literal="Short"/></Column></Popup>)");
    const float before = At("Window").Size().y;
    std::string text;
    for (int i = 0; i < 30; ++i) text += "longer ";
    // Hidden before the text changes, and no frame runs afterwards, so the new height can come
    // only from ArrangeNow reaching into an inactive subtree.
    At("P").SetActive(false);
    Get<Label>("L").SetText(text);
    Layouts::ArrangeNow(At("L"));
    EXPECT_GT(At("Window").Size().y, before + 60);
    EXPECT_FALSE(Get<Label>("L").Overflows());
}

TEST_F(LayoutFiles, OnlyActiveSubtreesThatChangedAreArrangedAgain) {
    Show(R"(<CountingGroup name="G"><Label name="Inside"/></CountingGroup><Label name="Outside"/>)");
    // The assignment yields the member itself, so the reference keeps following the live counter.
    // Resetting it drops the passes that Show caused.
    int& passes = Get<CountingGroup>("G").passes = 0;
    Get<Label>("Outside").SetText("changed");
    Wait(0.1);
    At("G").SetActive(false);
    // A change inside a hidden group must cost nothing now, yet must not be lost: the two passes
    // counted after reactivation are its arrangement.
    Get<Label>("Inside").SetText("changed");
    Wait(0.1);
    EXPECT_EQ(passes, 0);
    At("G").SetActive(true);
    Wait(0.1);
    EXPECT_EQ(passes, 2) << "once for each axis";
}

TEST_F(LayoutFiles, AClonedTemplateIsFreshAndActive) {
    Show(R"(<Column name="List"><Pill name="T" textName="Text" literal="0" active="false"/></Column>)");
    // Spoils the template before the copy is made, so a clone that took over the current state
    // would read "spoilt" and not the "0" of the layout.
    Get<Label>("Text").SetText("spoilt");
    Node& copy = At("T").Clone(At("List"));
    EXPECT_TRUE(copy.ActiveInHierarchy());
    EXPECT_EQ(copy.Find("Text")->GetComponent<Label>()->Text(), "0");
}

TEST_F(LayoutFiles, KeyedTextsFollowTheLanguageUntilCodeWritesThem) {
    std::string language = "en";
    // Holds the language by reference, so the same lookup answers "a-en" at first and "a-de" once
    // the variable changes. The labels take up the change at Refresh.
    TextSource::Current().SetLookup([&](const std::string& key) { return key + "-" + language; });
    Show(R"(<Label name="Hidden" text="a" active="false"/><Label name="Written" text="b"/>)");
    Get<Label>("Written").SetText("mine");
    language = "de";
    TextSource::Current().Refresh();
    EXPECT_EQ(Get<Label>("Hidden").Text(), "a-de");
    EXPECT_EQ(Get<Label>("Written").Text(), "mine");
}

TEST_F(LayoutFiles, LoadInALaterFrameUnlessTheOwnerIsGone) {
    std::vector<bool> loaded;
    Lifetime gone;
    const auto record = [&](Node* root) { loaded.push_back(root != nullptr); };
    Layouts::LoadAsync(Root(), "Divider", Root(), record);
    Layouts::LoadAsync(gone, "Divider", Root(), record);
    Layouts::LoadAsync(Root(), "NoSuchLayout", Root(), record);
    // Comes before the frame in which the loads finish, so the second callback never runs, not
    // even with a null root. The missing layout does call back, with null, which gives the true
    // and false below.
    gone.Renew();
    ExpectError("NoSuchLayout");
    EXPECT_TRUE(loaded.empty());
    Step();
    EXPECT_THAT(loaded, testing::ElementsAre(true, false));
    EXPECT_EQ(Root().ChildCount(), 1);
}

/// The nodes below `node` with their components, activity and order.
std::string Outline(const Node& node) {
    // Uses the dynamic type of each component, and keeps the order of components and children, so
    // a swapped pair counts as a difference. Sizes and texts are not compared.
    std::string text = node.Name() + (node.ActiveSelf() ? "" : " (inactive)");
    for (const auto& component : node.Components()) text += " " + std::string(typeid(*component).name());
    text += " {";
    for (const Node* child : node.Children()) text += Outline(*child) + ";";
    return text + "}";
}

TEST_F(LayoutFiles, ALayoutBuiltAPieceAtATimeIsTheOneBuiltAtOnce) {
    // The banners are expanded by no other test, so the builder expands their file a child of its root at a time, and
    // they are held against the same file built from its text. The popup's window holds other layouts, and it has been
    // expanded once already.
    struct Case {
        const char* name;
        const char* text;
    };
    for (const Case& c : {Case{"HUDBanners", "layouts/main/hud/HUDBanners.xml"}, Case{"Popup", nullptr}}) {
        const size_t fileChildren = ::LayoutFiles::Find(c.name)->children.size();
        // Must come before the builder starts. Building the popup by name leaves its expansion
        // ready even when this test runs alone, while building the banners from their text leaves
        // the stored file unexpanded.
        const std::unique_ptr<Node> whole =
            c.text ? Layouts::BuildFromText(Assets::Read(c.text), c.text) : Layouts::Build(c.name);
        Layouts::Builder builder(c.name);
        // Starts at one because the last Step does work too but returns false, and so is not
        // counted in the loop.
        int steps = 1;
        while (builder.Step()) {
            EXPECT_EQ(builder.Take(), nullptr);
            ++steps;
        }
        // The extra one is the root, expanded after its children. A file with 3 children that
        // builds 3 nodes takes 4 + 3 + 2 = 9 steps, and 5 if it was expanded before.
        const size_t expanding = c.text ? fileChildren + 1 : 0;
        EXPECT_EQ(steps, expanding + whole->ChildCount() + 2)
            << c.name
            << ": reading the file, expanding each child of its root and the root, building each child, the "
               "root";
        const std::unique_ptr<Node> pieced = builder.Take();
        ASSERT_NE(pieced, nullptr);
        EXPECT_EQ(Outline(*pieced), Outline(*whole)) << c.name;
        // Take hands over the tree once; from then on the builder has neither work nor a result.
        EXPECT_FALSE(builder.Step());
        EXPECT_EQ(builder.Take(), nullptr);
    }

    Layouts::Builder missing("NoSuchLayout");
    ExpectError("NoSuchLayout");
    EXPECT_FALSE(Guarded([&] { missing.Step(); }));
    EXPECT_FALSE(missing.Step()) << "a failed piece ends the build";
    EXPECT_EQ(missing.Take(), nullptr);
}

/// The elements below `element` with their attributes, in order.
std::string Outline(const LayoutElement& element) {
    std::string text = element.tag;
    for (const auto& attribute : element.attributes) text += " " + attribute.name + "=" + attribute.value;
    text += " {";
    for (const LayoutElement& child : element.children) text += Outline(child) + ";";
    return text + "}";
}

TEST_F(LayoutFiles, AFileExpandedAChildOfItsRootAtATimeIsTheOneExpandedAtOnce) {
    // A HUD's pages, each a child of the file's root by name.
    const LayoutElement& file = *::LayoutFiles::Find("HUDBottom");
    const auto namesOf = [](const LayoutElement& element) {
        std::vector<std::string> names;
        for (const LayoutElement& child : element.children) {
            // Searches by the attribute's name through a projection. A child without a name gives
            // an empty string, so the lists keep one entry for each child.
            const auto name = std::ranges::find(child.attributes, "name", &LayoutElement::Attribute::name);
            names.push_back(name == child.attributes.end() ? "" : name->value);
        }
        return names;
    };
    LayoutExpansion pieces(file);
    while (pieces.ExpandNextChild()) {
    }
    // Finish follows the loop, when no child is left to expand.
    const LayoutElement expanded = pieces.Finish();
    // Expansion must leave the root's children in their number, order and names, or pages could
    // not be matched between the file and its expanded form.
    EXPECT_EQ(namesOf(expanded), namesOf(file));
    EXPECT_EQ(Outline(expanded), Outline(ExpandLayout(file)));
}

TEST_F(LayoutFiles, FaultsNameTheirFileAndLine) {
    // Answers no key at all, so text="missing" fails whatever texts the game has.
    TextSource::Current().SetLookup([](const std::string&) { return std::nullopt; });
    const std::pair<std::string, std::string> cases[] = {
        {R"(<Nod/>)", "unknown tag <Nod>"},
        {R"(<Button colour="red"/>)", R"(unknown attribute "colour")"},
        {R"(<Button style="small loud"/>)", R"(unknown style "loud")"},
        {R"(<Button text="missing"/>)", R"(text="missing" is not a text key)"},
        {R"(<Button hue="beige"/>)", R"(sprite="ui/button_beige" is not a sprite)"},
        {R"(<Label color="beige"/>)", R"(color="beige" is not a colour)"},
        {R"(<Node width="wide"/>)", R"(width="wide" is not a number)"},
        {R"(<Node active="no"/>)", R"(active="no" is not one of the choices)"},
        {R"(<Node class="Missing"/>)", R"(class="Missing" names the unknown class)"},
        {R"(<Node x="1" x="2"/>)", R"("x" is given twice)"},
        {R"(<Label>Hello</Label>)", "text belongs in an attribute"},
        {R"(<Repeat count="99999999"/>)", "more than 1000 repeats"},
        {R"(<ScrollView/>)", "a scroll view needs a child"},
        {R"(<Node></Nod>)", "Start-end tags mismatch"},
    };
    for (const auto& [xml, message] : cases) {
        ExpectError("Test.xml:3: " + message);
        Guarded([&] { Layouts::BuildFromText("<Node>\n\n" + xml + "</Node>", "Test.xml"); });
    }
}

}  // namespace
