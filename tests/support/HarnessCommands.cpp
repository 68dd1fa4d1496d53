/*
 * Binds each command word of a test script to a lambda that reads its arguments and then drives
 * the harness, the application or a check. Harness::AddCommands registers the groups one after
 * another. The small readers and finders at the top turn words into keys, vectors, switches and
 * nodes, and the checks report through Fail. Reading an argument uses it up, so the order of the
 * reads in a lambda is the order of the words in the script line.
 */
#include "engine/core/Strings.h"
#include "engine/host/Application.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Scene.h"
#include "support/Harness.h"
#include "support/Script.h"

namespace {

constexpr std::pair<std::string_view, Key> kKeyNames[] = {
    {"escape", Key::Escape}, {"enter", Key::Enter}, {"backspace", Key::Backspace}, {"delete", Key::Delete},
    {"left", Key::Left},     {"right", Key::Right}, {"home", Key::Home},           {"select-all", Key::SelectAll},
    {"end", Key::End},       {"paste", Key::Paste}};

// Compares the exact spelling, so "Escape" does not match "escape". The function has no return
// after Fail and so relies on Fail not returning.
Key KeyNamed(std::string_view wanted) {
    for (const auto& [name, key] : kKeyNames) {
        if (name == wanted) return key;
    }
    Fail("There is no key \"{}\"", wanted);
}

Vec2 ReadVector(Arguments& arguments) {
    // Braces evaluate their elements from left to right, so the first number becomes the first
    // component. Arguments of an ordinary function call would have no such order.
    return {static_cast<float>(arguments.Number()), static_cast<float>(arguments.Number())};
}

// The patience is optional, so it has to be the last argument read: whatever is still there is
// taken for it.
double ReadPatience(Arguments& arguments) {
    return arguments.IsEmpty() ? Harness::kUsualPatience : arguments.Number();
}

/// `on` or `off`.
bool ReadSwitch(Arguments& arguments) {
    const std::string word = arguments.Word();
    if (word != "on" && word != "off") Fail("Expected on or off, not \"{}\"", word);
    return word == "on";
}

// A command without a path works on the whole tree from the root.
Node& ReadSubtree(const Harness& harness, Arguments& arguments) {
    return arguments.IsEmpty() ? harness.Root() : harness.Find(arguments.Word());
}

/// Every visible match of the path, of which there must be one.
std::vector<Node*> FindSome(const std::string& path) {
    std::vector<Node*> found = NodeQuery::FindVisible(path);
    // Failing here means the result is never empty, so callers may take front() without a check.
    if (found.empty()) Fail("{} is hidden", path);
    return found;
}

/// The part of the node's rectangle that no mask cuts away.
Rect ShownRect(const Node& node) {
    for (const UiSurface& surface : DrawList::UiFrontToBack(Scene::Current().Root())) {
        // The clip belongs to the surface and not to the node, hence the search. A node that draws
        // no surface of its own falls through to its full rectangle.
        if (surface.node == &node) return node.WorldRect().Intersection(surface.state.clip);
    }
    return node.WorldRect();
}

// Only the first match of `path` is tested, but against every visible match of `others`. Parts
// that a mask cuts away do not count as overlap.
void ExpectApart(const std::string& path, const std::string& others) {
    const Rect box = ShownRect(*FindSome(path).front());
    for (const Node* other : FindSome(others)) {
        if (!box.Intersection(ShownRect(*other)).IsEmpty()) Fail("{} lies on {}", path, other->Describe());
    }
}

void ExpectInFront(const std::string& path, const std::string& other) {
    const Node* front = FindSome(path).front();
    const Node* back = FindSome(other).front();
    for (const UiSurface& surface : DrawList::UiFrontToBack(Scene::Current().Root())) {
        // The walk goes front to back, so whichever node turns up first is the one in front. This
        // test comes before the other, so two paths that lead to the same node pass.
        if (surface.node == front) return;
        if (surface.node == back) Fail("{} is drawn behind {}", path, other);
    }
}

/// Fails unless some text shown at or below the path satisfies `matches(shown, wanted)`.
void ExpectText(const Harness& harness, Arguments& arguments, bool (*matches)(std::string_view, std::string_view)) {
    const std::string path = arguments.Word();
    const std::vector<std::string> texts = NodeQuery::Texts(harness.Find(path));
    // With a path alone the command ends after the lookup, and no text is compared.
    if (arguments.IsEmpty()) return;
    const std::string wanted = arguments.Rest();
    // none_of is true for an empty list, so without this line a wish for empty text would fail on
    // a node that shows no text.
    if (texts.empty() && wanted.empty()) return;
    // One match is enough. With "Play" and "Quit" shown, wanting "Quit" passes, while wanting
    // "Exit" under equality fails and lists "Play", "Quit".
    if (std::none_of(texts.begin(), texts.end(), [&](const std::string& shown) { return matches(shown, wanted); }))
        Fail("{} shows \"{}\"", path, Strings::Join(texts, "\", \""));
}

// The lambdas here and in the other groups refer to the harness without owning it, so it must
// outlive each run of the script.
void AddSetUp(Script& script, Harness& harness) {
    script.Add("seed", [&](Arguments& arguments) { harness.Seed(arguments.Int()); });
    script.Add("size", [&](Arguments& arguments) { harness.SetWindowSize(WindowSize::Parse(arguments.Word())); });
    script.Add("layout", [&](Arguments& arguments) { harness.ShowLayout(arguments.Word()); });
    script.Add("atlas-lays-anew", [&](Arguments& arguments) { harness.LayAtlasAnewEachFrame(ReadSwitch(arguments)); });
}

void AddWaiting(Script& script, Harness& harness) {
    script.Add("wait", [&](Arguments& arguments) { harness.Wait(arguments.Number()); });
    script.Add("wait-for", [&](Arguments& arguments) {
        // The path is read in a statement of its own because C++ leaves the order of call
        // arguments open. Read inside the call, the patience could be taken before the path. The
        // other commands with two arguments do the same.
        const std::string path = arguments.Word();
        harness.WaitFor(path, ReadPatience(arguments));
    });
    script.Add("wait-hidden", [&](Arguments& arguments) {
        const std::string path = arguments.Word();
        harness.WaitUntil([&] { return !harness.IsVisible(path); }, path + " to go", ReadPatience(arguments));
    });
}

void AddPlaying(Script& script, Harness& harness) {
    script.Add("tap", [&](Arguments& arguments) { harness.Tap(arguments.Word()); });
    script.Add("tap-at", [&](Arguments& arguments) { harness.TapAt(ReadVector(arguments)); });
    script.Add("hold", [&](Arguments& arguments) {
        const std::string path = arguments.Word();
        harness.Hold(path, arguments.Number());
    });
    script.Add("scroll", [&](Arguments& arguments) {
        const std::string path = arguments.Word();
        harness.Scroll(path, static_cast<float>(arguments.Number()));
    });
    script.Add("drag", [&](Arguments& arguments) {
        const std::string path = arguments.Word();
        harness.Drag(path, ReadVector(arguments));
    });
    // Takes the rest of the line instead of one word, so the typed text may contain spaces.
    script.Add("type", [&](Arguments& arguments) { harness.Type(arguments.Rest()); });
    script.Add("key", [&](Arguments& arguments) { harness.Press(KeyNamed(arguments.Word())); });
    script.Add("back", [&](Arguments&) { harness.Back(); });
    // Pausing goes to the application itself, so this and its counterpart need no harness.
    script.Add("minimise", [](Arguments&) { Application::Current().SetPaused(true); });
    script.Add("restore", [](Arguments&) { Application::Current().SetPaused(false); });
}

void AddChecks(Script& script, Harness& harness) {
    script.Add("expect", [&](Arguments& arguments) {
        // ExpectText takes a plain function pointer, and a lambda converts to one only as long as
        // it captures nothing.
        ExpectText(harness, arguments, [](std::string_view shown, std::string_view wanted) { return shown == wanted; });
    });
    script.Add("expect-contains", [&](Arguments& arguments) { ExpectText(harness, arguments, Strings::Contains); });
    script.Add("expect-apart", [](Arguments& arguments) {
        const std::string path = arguments.Word();
        ExpectApart(path, arguments.Word());
    });
    script.Add("expect-in-front", [](Arguments& arguments) {
        const std::string path = arguments.Word();
        ExpectInFront(path, arguments.Word());
    });
    script.Add("expect-hidden", [&](Arguments& arguments) {
        if (const std::string path = arguments.Word(); harness.IsVisible(path)) Fail("{} is visible", path);
    });
    script.Add("expect-fits", [&](Arguments& arguments) {
        const std::vector<std::string> labels = NodeQuery::MisfitLabels(ReadSubtree(harness, arguments));
        if (!labels.empty()) Fail("A text does not fit: {}", Strings::Join(labels, "\n  and "));
    });
    script.Add("expect-error", [&](Arguments& arguments) { harness.ExpectError(arguments.Rest()); });
    script.Add("shot", [&](Arguments& arguments) { harness.Shot(arguments.Rest()); });
    // Prints to standard output and checks nothing.
    script.Add("tree",
               [&](Arguments& arguments) { fmt::print("{}", NodeQuery::Tree(ReadSubtree(harness, arguments))); });
}

}  // namespace

void Harness::AddCommands(Script& script) {
    AddSetUp(script, *this);
    AddWaiting(script, *this);
    AddPlaying(script, *this);
    AddChecks(script, *this);
}
