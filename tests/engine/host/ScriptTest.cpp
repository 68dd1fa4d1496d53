/*
 * Checks the script runner from both sides: first a script whose lines all hold, then short ones
 * that must each throw with a telling message. Both run against one screen, built so that its
 * parts are covered, hidden, cut off or too tight. The commands come from AddCommands, and one
 * more is added here that only logs an error.
 */
#include "support/Script.h"

#include <gmock/gmock.h>

#include "engine/ui/Layouts.h"
#include "support/HarnessTest.h"

namespace {

// Two buttons share a name so that an index can choose between them. Cover lies over Covered and
// blocks its taps. List and Rows both scroll, but the text in Rows is also cut by a mask inside
// the list, which scrolling can't undo.
constexpr const char* kScreen = R"(
<Node name="Screen">
  <Button name="Open" y="400" literal="First"/>
  <Button name="Open" y="300" literal="Second"/>
  <Button name="Covered" y="-300"/>
  <Node name="Cover" y="-300" size="400" blocks="true"/>
  <Label name="Gone" literal="Gone" active="false"/>
  <Label name="Tight" size="20" literal="Far too long"/>
  <Node name="Mask" y="-500" width="200" height="60" clip="true">
    <Label width="400" height="40" x="100" literal="Cut by a mask"/>
  </Node>
  <Label name="Edge" x="420" width="300" height="40" literal="Cut by the screen"/>
  <ScrollView name="List" y="500" width="300" height="20">
    <Column><Label width="300" height="40" literal="Cut where the list scrolls on"/></Column>
  </ScrollView>
  <ScrollView name="Rows" y="-400" width="300" height="100">
    <Column>
      <Node name="Inner" width="300" height="20" clip="true"><Label height="40" literal="Cut by a mask in a list"/></Node>
    </Column>
  </ScrollView>
</Node>)";

/// Every scenario rests on these lines failing when they should.
TEST_F(EngineTest, ScriptLinesFailWhenWhatTheySayDoesNotHold) {
    Ui().AddChild(Layouts::BuildFromText(kScreen, "Screen"));
    Script script;
    AddCommands(script);
    script.Add("complain", [](Arguments&) { Log::Error("Out of tune"); });
    // Indexes count from 0, so Open[1] is the second button. List passes although its label is
    // taller than the view, because scrolling reaches the rest.
    script.Run(
        "# A comment\nwait 0.1\ntap Screen/Open\nexpect Open[1] Second\nexpect-hidden Gone\n"
        "expect-fits Open\nexpect-fits List");

    // Each script is paired with a part of the message it must fail with. The one that begins with
    // an empty line shows that such lines count: its fault is reported at script:2.
    const std::pair<const char*, const char*> failures[] = {
        {"tap Covered", "Cover"},          {"tap Gone", "is hidden"},
        {"expect Open Second", "First"},   {"expect Open[2]", "does not exist"},
        {"expect-hidden Open", "visible"}, {"expect-fits", "Tight"},
        {"expect-fits Mask", "is cut"},    {"expect-fits Edge", "is cut"},
        {"expect-fits Rows", "is cut"},    {"expect-fits Tight", "spills out"},
        {"wait-for Gone 0.1", "in vain"},  {"complain\nwait 0.1", "Out of tune"},
        {"\nwait soon", "script:2"},       {"back twice", "more than"},
        {"size 5", "not a window size"},   {"dance", "no command"}};
    for (const auto& [lines, reason] : failures) {
        // ThrowsMessage calls what it is given, so the run is wrapped rather than made here.
        const auto run = [&, lines = lines] { script.Run(lines); };
        EXPECT_THAT(run, testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(reason)));
    }
}

}  // namespace
