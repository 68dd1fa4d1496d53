/*
 * Builds small screens from layout text, sends them taps, drags, keys and wheel turns, and checks
 * what the controls report and show. Handlers append words to one string, which a test takes and
 * empties between steps, so that each check covers only what happened since the last. Pointer
 * positions are measured from the middle of the screen, with y upwards.
 */
#include "UiFixture.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Input.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"

using testing::ElementsAre;

namespace {

class Controls : public UiFixture {
protected:
    // The handlers belong to the root, not to the button, and write to the fixture's string.
    void Record(std::string_view path) {
        Button& button = Get<Button>(path);
        button.PointerDown().Subscribe(Root(), [this] { events_ += "down "; });
        button.PointerUp().Subscribe(Root(), [this] { events_ += "up "; });
        button.PointerClick().Subscribe(Root(), [this] { events_ += "pointer-click "; });
        button.OnClick(Root(), [this] { events_ += "click "; });
    }
    std::string Events() { return std::exchange(events_, {}); }

    std::string events_;
};

TEST_F(Controls, InteractableGatesOnlyTheClickAndReleaseGoesToWhatWasPressed) {
    Show(R"(<Button name="B"/>)");
    Record("B");
    Tap("B");
    EXPECT_EQ(Events(), "down up click pointer-click ");

    PressAt({});
    Wait(0.2);
    EXPECT_LT(At("B").Scale().x, 1);
    // Let go outside the button: it still hears the release, so it can return to its full size,
    // but there is no click.
    ReleaseAt({0, 400});
    Wait(0.2);
    EXPECT_EQ(Events(), "down up ");
    EXPECT_EQ(At("B").Scale().x, 1);

    Get<Button>("B").SetInteractable(false);
    Tap("B");
    // A button that is not interactable goes on reporting the pointer; only `OnClick` falls
    // silent.
    EXPECT_EQ(Events(), "down up pointer-click ");
}

TEST_F(Controls, ThePointerFollowsDrawingOrderAndClipping) {
    Show(R"(<Button name="Raised" order="5" y="300"/>
            <Button name="Covered"/>
            <Node name="Barrier" blocks="true"/>
            <Image color="red"/>
            <Node size="50" y="-300" clip="true"><Button name="Clipped"/></Node>)");
    for (const char* name : {"Raised", "Covered", "Clipped"}) {
        Get<Button>(name).OnClick(Root(), [this, name] { events_ += name; });
    }
    // The first is raised by its order above the barrier, the second is stopped by the barrier,
    // and the third, 60 from the middle, is outside the clipping node, which reaches only 25 to
    // each side.
    for (const Vec2 point : {Vec2{0, 300}, Vec2{0, 0}, Vec2{60, -300}}) TapAt(point);
    EXPECT_EQ(Events(), "Raised");
    At("Barrier").SetActive(false);
    // With the barrier gone, the tap passes through the image, which is drawn later but does not
    // take the pointer.
    for (const Vec2 point : {Vec2{0, 0}, Vec2{0, -300}}) TapAt(point);
    EXPECT_EQ(Events(), "CoveredClipped");
}

TEST_F(Controls, AButtonMayBeDestroyedByItsOwnEvents) {
    Show(R"(<Button name="ByClick"/><Button name="ByPress" y="300"/>)");
    Get<Button>("ByClick").OnClick(Root(), [this] { At("ByClick").Destroy(); });
    Get<Button>("ByPress").PointerDown().Subscribe(Root(), [this] { At("ByPress").Destroy(); });
    // This button is gone by the time the pointer is released, so no click may reach it.
    Get<Button>("ByPress").OnClick(Root(), [] { ADD_FAILURE(); });
    Tap("ByClick");
    Tap("ByPress");
    Wait(0.2);
    EXPECT_EQ(screen_->ChildCount(), 0);
}

TEST_F(Controls, AGroupKeepsExactlyOneToggleOn) {
    Show(R"(<TabBar><Tab name="A" on="true"/><Tab name="B"/></TabBar><CheckBox name="Lone" y="200" width="64"/>)");
    for (const std::string name : {"A", "B", "Lone"}) {
        Get<Toggle>(name).Changed().Subscribe(Root(), [this, name](bool on) { events_ += name + (on ? "+" : "-"); });
    }
    for (const char* name : {"B", "B", "Lone", "Lone"}) Tap(name);
    // The toggle that goes off reports before the one that comes on. A second tap on B changes
    // nothing, as a group may not be left with none, while the lone one goes on and off.
    EXPECT_EQ(Events(), "A-B+Lone+Lone-");
    EXPECT_TRUE(At("B/On").ActiveSelf());
    EXPECT_TRUE(At("A/Off").ActiveSelf());

    Get<Toggle>("A").SetIsOnSilently(true);
    EXPECT_EQ(Events(), "");
    // Setting A silently still turns B off; only the reports are left out.
    EXPECT_FALSE(Get<Toggle>("B").IsOn().Get());
}

TEST_F(Controls, SlidersClampAndFollowThePointer) {
    Show(R"(<Slider name="S" width="448" max="10" whole="true"/><ScrollBar name="Unlock" width="524" y="300"/>)");
    Slider& slider = Get<Slider>("S");
    std::vector<float> heard;
    slider.Changed().Subscribe(Root(), [&](float value) { heard.push_back(value); });
    slider.SetValue(25);
    slider.SetValue(std::nanf(""));
    TapAt({85, 0});
    slider.SetRange(0, 4);
    // 25 is held to the maximum of 10, and what is not a number becomes the minimum, 0. The tap is
    // (85 + 224) / 448 = 0.69 along, about 6.9, rounded to 7, and the new range pulls that down to
    // 4.
    EXPECT_THAT(heard, ElementsAre(10, 0, 7, 4));

    TapAt({200, 300});
    // A tap beside the knob does not move a scroll bar; the knob has to be dragged. Dragging it
    // 100 gives 0.25, so its whole travel is 400 of the 524.
    EXPECT_EQ(Get<Slider>("Unlock").GetValue(), 0);
    Flick(Middle("Unlock/Knob"), {100, 0});
    EXPECT_FLOAT_EQ(Get<Slider>("Unlock").GetValue(), 0.25f);
}

TEST_F(Controls, AScrollViewTakesADragFromAButtonThenGlidesAndSettles) {
    Show(R"(<ScrollView name="List" size="400"><Column>
              <Repeat count="20"><Button name="B{i}" height="100"/></Repeat>
            </Column></ScrollView>)");
    ScrollView& list = Get<ScrollView>("List");
    Record("B2");
    EXPECT_EQ(list.VerticalPosition(), 1);

    Flick(Middle("B2"), {0, 160});
    // The button heard the press, but once the list took over the drag its release made no click.
    EXPECT_EQ(Events(), "down up ");
    const float released = list.VerticalPosition();
    // The position runs from 1 at the top to 0 at the bottom. Twenty buttons of 100 in a view of
    // 400 leave 1600 to scroll, so a drag of 160 takes off 0.1.
    EXPECT_NEAR(released, 0.9f, 0.02f);
    Wait(3);
    EXPECT_LT(list.VerticalPosition(), released - 0.1f);

    list.SetVerticalPosition(0);
    Flick({}, {0, 150});
    // A drag may pull the list past its end; it then settles back on exactly 0.
    EXPECT_LT(list.VerticalPosition(), 0);
    Wait(2);
    EXPECT_EQ(list.VerticalPosition(), 0);

    Send(WheelEvent{{}, {0, 100}});
    EXPECT_EQ(list.VerticalPosition(), 1);
    list.ScrollTo(At("B10"));
    EXPECT_NEAR(Middle("B10").y, 0, 0.01f);
}

TEST_F(Controls, ADropdownOpensOverItsNeighboursAndStaysOnTheScreen) {
    // The dropdown sits low on the screen in a node that clips, so its menu can be tapped only if
    // it opens outside that node and within the screen.
    Show(R"(<Node clip="true" size="300 70" y="-560"><Dropdown name="D"/></Node><Button name="B" y="-450"/>)");
    Record("B");
    Dropdown& dropdown = Get<Dropdown>("D");
    dropdown.SetOptions({"All", "Fire", "Water"});
    Tap("D");
    Tap("Option2");
    EXPECT_EQ(dropdown.GetValue(), 2);
    EXPECT_EQ(Get<Label>("Caption").Text(), "Water");

    Tap("D");
    // A tap elsewhere closes the menu and keeps the value.
    TapAt({300, 600});
    EXPECT_FALSE(At("Menu").ActiveSelf());
    EXPECT_EQ(dropdown.GetValue(), 2);
    EXPECT_EQ(Events(), "");
}

TEST_F(Controls, AnInputEditsWholeCharactersWithinItsLimit) {
    Show(R"(<Input name="I" limit="6"/>)");
    Input& input = Get<Input>("I");
    input.Submitted().Subscribe(Root(), [this](const std::string& text) { events_ += text; });
    Type("unfocused");
    Tap("I");
    Type("a한b");
    Press(Key::Left);
    // Removes the whole Korean character before the caret, not just one of its bytes.
    Press(Key::Backspace);
    Send(CompositionEvent{"그"});
    // Text still being composed shows in the label at the caret but is not yet part of the value.
    EXPECT_EQ(input.Text(), "ab");
    EXPECT_EQ(Get<Label>("Typed").Text(), "a그b");

    Type("글");
    InputEvents::Current().SetClipboard("1\r\n😀");
    Press(Key::Paste);
    Press(Key::Enter);
    // The pasted line break comes in as a single space, and the emoji is not taken in. Enter
    // submits the text and ends the editing.
    EXPECT_EQ(Events(), "a글1 b");
    EXPECT_FALSE(InputEvents::Current().TextField());

    Tap("I");
    Press(Key::SelectAll);
    Send(CompositionEvent{"새"});
    // Tapping elsewhere keeps the unfinished composition, which has replaced the selected text.
    TapAt({0, 400});
    EXPECT_FALSE(input.IsFocused());
    EXPECT_EQ(input.Text(), "새");
}

}  // namespace
