#include "support/NodeQuery.h"

#include <algorithm>
#include <optional>
#include <regex>
#include <unordered_map>

#include "engine/core/Strings.h"
#include "engine/core/Unicode.h"
#include "engine/render/CanvasGroup.h"
#include "engine/render/DrawList.h"
#include "engine/render/Image.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/text/FontFace.h"
#include "engine/text/Fonts.h"
#include "engine/text/Label.h"
#include "engine/ui/Control.h"
#include "engine/ui/PointerRouter.h"
#include "engine/ui/ScrollView.h"

namespace {

/// Fractions of a node's rectangle, the likeliest first.
constexpr Vec2 kProbes[] = {{0.5f, 0.5f},   {0.5f, 0.85f},  {0.5f, 0.15f},  {0.15f, 0.5f}, {0.85f, 0.5f},
                            {0.04f, 0.96f}, {0.96f, 0.96f}, {0.04f, 0.04f}, {0.96f, 0.04f}};

bool ShowsItself(const Node& node) {
    if (!node.ActiveInHierarchy()) return false;
    const auto* group = node.GetComponent<CanvasGroup>();
    return !group || !group->IsEnabled() || group->Alpha() > 0;
}

/// Calls `visit(node, depth)` on `node` and its visible descendants, parents first.
template <class Visit>
void VisitVisible(const Node& node, const Visit& visit, int depth = 0) {
    if (!ShowsItself(node)) return;
    visit(const_cast<Node&>(node), depth);
    for (int index = 0; index < node.ChildCount(); ++index) VisitVisible(node.Child(index), visit, depth + 1);
}

std::vector<Node*> Descend(const std::vector<Node*>& parents, std::string_view step) {
    const size_t bracket = step.ends_with(']') ? step.rfind('[') : step.npos;
    const std::string_view name = step.substr(0, bracket);
    std::vector<Node*> matches;
    for (const Node* parent : parents) {
        VisitVisible(*parent, [&](Node& node, int depth) {
            if (depth > 0 && node.Name() == name && std::count(matches.begin(), matches.end(), &node) == 0)
                matches.push_back(&node);
        });
    }
    if (bracket == step.npos) return matches;
    const int index = Strings::ToInt(step.substr(bracket + 1, step.size() - bracket - 2)).value_or(-1);
    return index >= 0 && index < std::ssize(matches) ? std::vector{matches[index]} : std::vector<Node*>();
}

const Label* ShownLabel(const Node& node) {
    const auto* label = node.GetComponent<Label>();
    return label && label->IsEnabled() && !label->Text().empty() ? label : nullptr;
}

/// Texts are looked up by words of small letters and digits joined by underscores; no text of the game looks like that.
bool LooksLikeTextKey(std::string_view text) {
    static const std::regex key("[a-z][a-z0-9]*(_[a-z0-9]+)+");
    return std::regex_match(text.begin(), text.end(), key);
}

/// Why the label's text fails the player; empty when it reads well.
/// How far letters may reach past an edge before they look cut.
constexpr float kEdgeSlack = 2;

/// Where each visible node of the UI is clipped, as it is drawn.
using Clips = std::unordered_map<const Node*, Rect>;

Clips UiClips() {
    Clips clips;
    for (const UiSurface& surface : DrawList::UiFrontToBack(Scene::Current().Root()))
        clips.emplace(surface.node, surface.state.clip);
    return clips;
}

/// Whether the letters reach past the room along `axis` at a side that is not the edge of a list around them that
/// scrolls that way: what such an edge cuts comes into view when the list is scrolled.
bool IsCutAlong(const Node& node, const Rect& letters, const Rect& room, Axis axis) {
    const auto along = [axis](Vec2 point) { return axis == Axis::X ? point.x : point.y; };
    bool low = along(letters.min) < along(room.min) - kEdgeSlack;
    bool high = along(letters.max) > along(room.max) + kEdgeSlack;
    for (const Node* each = &node; each && (low || high); each = each->Parent()) {
        const auto* list = each->GetComponent<ScrollView>();
        if (!list || list->ScrollAxis() != axis) continue;
        const Rect view = each->WorldRect();
        low = low && std::abs(along(view.min) - along(room.min)) > kEdgeSlack;
        high = high && std::abs(along(view.max) - along(room.max)) > kEdgeSlack;
    }
    return low || high;
}

/// Whether the letters are cut by the edge of a list, a mask or the screen. Text of the battle's world is not clipped.
bool IsCut(const Label& label, const Clips& clips) {
    const Node& node = label.GetNode();
    const auto clip = clips.find(&node);
    if (clip == clips.end()) return false;
    const Rect letters = node.WorldTransform().Apply(label.LetterBox());
    return IsCutAlong(node, letters, clip->second, Axis::X) || IsCutAlong(node, letters, clip->second, Axis::Y);
}

/// The first `{0}` of the game's texts that was never filled in.
std::string UnfilledPlaceholder(const std::string& text) {
    static const std::regex placeholder("\\{\\d+\\}");
    std::smatch found;
    return std::regex_search(text, found, placeholder) ? found.str() : "";
}

/// The first character that no font the label draws with has a glyph for, which the player sees as an empty box.
std::optional<char32_t> WithoutGlyph(const Label& label) {
    for (const char32_t c : Unicode::Decode(label.PlainText())) {
        if (Unicode::IsVisible(c) && !Fonts::Current().FaceFor(c, label.Style().font).Has(c)) return c;
    }
    return std::nullopt;
}

std::string Misfit(const Label& label, const Clips& clips) {
    const std::string text = label.PlainText();
    if (label.Overflows()) return "spills out";
    if (LooksLikeTextKey(text)) return "is a text key";
    if (const std::string unfilled = UnfilledPlaceholder(text); !unfilled.empty())
        return fmt::format("leaves {} unfilled", unfilled);
    if (const std::optional<char32_t> missing = WithoutGlyph(label))
        return fmt::format("has no glyph for U+{:04X}", static_cast<unsigned>(*missing));
    if (IsCut(label, clips)) return "is cut by an edge";
    return "";
}

Sprite ShownSprite(const Node& node) {
    if (const auto* image = node.GetComponent<Image>()) return image->GetSprite();
    const auto* renderer = node.GetComponent<SpriteRenderer>();
    return renderer ? renderer->GetSprite() : Sprite();
}

}  // namespace

bool NodeQuery::IsVisible(const Node& node) {
    return ShowsItself(node) && (!node.Parent() || IsVisible(*node.Parent()));
}

std::vector<Node*> NodeQuery::FindVisible(std::string_view path) {
    std::vector<Node*> matches{&Scene::Current().Root()};
    for (const std::string& step : Strings::Split(path, '/')) matches = Descend(matches, step);
    return matches;
}

std::vector<std::string> NodeQuery::Texts(const Node& node) {
    std::vector<std::string> texts;
    VisitVisible(node, [&](const Node& each, int) {
        if (const Label* label = ShownLabel(each)) texts.push_back(label->PlainText());
    });
    return texts;
}

std::vector<std::string> NodeQuery::TextsAsRead(const Node& node) {
    struct Shown {
        Rect box;
        std::string text;
    };
    std::vector<Shown> shown;
    VisitVisible(node, [&](const Node& each, int) {
        if (const Label* label = ShownLabel(each)) shown.push_back({each.WorldRect(), label->PlainText()});
    });
    // y grows upwards: the higher top edge is read first.
    std::ranges::stable_sort(shown, [](const Shown& a, const Shown& b) {
        return a.box.max.y != b.box.max.y ? a.box.max.y > b.box.max.y : a.box.min.x < b.box.min.x;
    });
    std::vector<std::string> texts;
    for (Shown& each : shown) texts.push_back(std::move(each.text));
    return texts;
}

std::vector<std::string> NodeQuery::MisfitLabels(const Node& node) {
    const Clips clips = UiClips();
    std::vector<std::string> lines;
    VisitVisible(node, [&](const Node& each, int) {
        const Label* label = ShownLabel(each);
        const std::string fault = label ? Misfit(*label, clips) : "";
        if (!fault.empty()) lines.push_back(fmt::format("{} \"{}\" {}", each.Describe(), label->PlainText(), fault));
    });
    return lines;
}

std::string NodeQuery::Tree(const Node& node) {
    const Clips clips = UiClips();
    std::string tree;
    VisitVisible(node, [&](const Node& each, int depth) {
        const Rect box = each.WorldRect();
        tree += fmt::format("{:{}}{} ({:.0f},{:.0f} {:.0f}x{:.0f})", "", depth * 2, each.Name(), box.Center().x,
                            box.Center().y, box.Width(), box.Height());
        if (const Sprite sprite = ShownSprite(each)) tree += " " + sprite.Name();
        if (const Label* label = ShownLabel(each)) {
            const std::string fault = Misfit(*label, clips);
            tree += fmt::format(" \"{}\"{}{}", Strings::ReplaceAll(label->PlainText(), "\n", "\\n"),
                                fault.empty() ? "" : " MISFIT: ", fault);
        }
        tree += '\n';
    });
    return tree;
}

Node* NodeQuery::ControlAt(Vec2 point) {
    const Control* control = PointerRouter::ControlAt(point);
    return control ? &control->GetNode() : nullptr;
}

std::optional<Vec2> NodeQuery::ReachablePoint(const Node& node) {
    const std::vector<UiSurface> surfaces = DrawList::UiFrontToBack(Scene::Current().Root());
    const auto own =
        std::find_if(surfaces.begin(), surfaces.end(), [&](const auto& each) { return each.node == &node; });
    if (own == surfaces.end()) return std::nullopt;

    // A press on the node's own control is best; one on a control inside it or around it will do.
    std::optional<Vec2> second;
    const Rect shown = node.WorldRect().Intersection(own->state.clip);
    for (const Vec2 probe : kProbes) {
        const Vec2 point = shown.min + shown.Size() * probe;
        if (!shown.Contains(point)) continue;
        const Node* hit = ControlAt(point);
        if (hit == &node) return point;
        if (!second && (!hit || hit->IsInside(node) || node.IsInside(*hit))) second = point;
    }
    return second;
}
