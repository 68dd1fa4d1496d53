// What the guide shows and what pops up over it, in every frame of every step of the tutorial and every language, leave
// every text, number and picture of the screens beneath in sight, and the hero in battle, while the player also opens
// pages before the guide shows them, looks at the settings in the middle of a step and is told of a day's gift.

#include <algorithm>
#include <map>
#include <optional>
#include <set>

#include "battle/controller/InGameController.h"
#include "battle/units/MainCharacter.h"
#include "engine/animation/Skeleton.h"
#include "engine/core/Format.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Image.h"
#include "engine/scene/Scene.h"
#include "engine/text/Label.h"
#include "engine/ui/Control.h"
#include "engine/ui/Pressable.h"
#include "engine/ui/Slider.h"
#include "framework/GameRoot.h"
#include "framework/config/EnumNames.h"
#include "framework/screens/ClearPlace.h"
#include "framework/screens/UIBase.h"
#include "framework/screens/UIHelper.h"
#include "framework/screens/UISystem.h"
#include "player/UserDataSystem.h"
#include "screens/main/pages/HUDBottom.h"
#include "support/GameTest.h"
#include "support/NodeQuery.h"
#include "support/TutorialGuide.h"
#include "tables/Tables.h"
#include "tables/rows/QuestTables.h"
#include "tutorial/TutorialNavigatorElement.h"
#include "tutorial/ZunTutorialSystem.h"

namespace {

using Config::Language;

/// What floats over the game: the guide's arrows and her speech, and the toasts.
constexpr const char* kArrows = "PopupTutorial/ObjArrowIndicator/Picture";
constexpr const char* kGuide[] = {kArrows, "PopupTutorial/ObjSpeechBubble", "PopupTutorial/ObjGuide"};
/// What the player sees of the guide: her arrows, her bubble and her picture, which is larger than her node.
constexpr const char* kGuideDrawn[] = {kArrows, "PopupTutorial/ObjSpeechBubble", "PopupTutorial/ObjGuide/Image"};
constexpr const char* kToasts = "PopupToastMessage/Window";
/// The screens of what floats, which are not weighed as what lies beneath: the guide and a toast may cross.
constexpr const char* kFloatingScreens[] = {"PopupTutorial", "PopupToastMessage"};
constexpr HUDBottom::TYPE_BOTTOM kBottomPages[] = {HUDBottom::TYPE_BOTTOM::CHARACTER, HUDBottom::TYPE_BOTTOM::GROTH,
                                                   HUDBottom::TYPE_BOTTOM::EQUIPMENT, HUDBottom::TYPE_BOTTOM::LINK,
                                                   HUDBottom::TYPE_BOTTOM::SHOP};
/// The pool of the rewards and effects that fly over the interface.
constexpr std::string_view kFlyingEffects = "@ObjUIPool";
/// Fainter than this, a node is not seen.
constexpr float kFaintest = 0.05F;
/// At least this opaque, a picture of the interface hides the battle behind it.
constexpr float kOpaque = 0.9F;
/// A control this much of the screen is the backdrop of a popup: what lies beneath it is not what the player reads.
constexpr float kBackdropShare = 0.9F;
/// The smallest letters of the game, in design units.
constexpr float kSmallestLetters = 20;
/// At least this share of a picture must show for the player to look at it.
constexpr float kShownShare = 0.5F;
/// At least this share of the height of a text's letters must show for the player to read it.
constexpr float kReadShare = 0.25F;
/// A picture larger than this share of the screen is the ground of a page or a panel, not one to look at.
constexpr float kGroundShare = 0.25F;
/// A floating message that lies on something for this many frames, a quarter of a second, while it could have stood
/// clear, hides it from the player, whether it stands or moves; one that passes over it as it or the screen moves does
/// not.
constexpr int kGlanceFrames = 15;
/// The holder of the numbers of the blows that a figure of the battle takes. They rise one after another from the same
/// place, each for less than a second, and the player follows them as one: a message that lies where they rise hides
/// "the damage numbers", though each may pass beneath it in less than a glance.
constexpr std::string_view kDamageNumbers = "DamagePool";
/// The guide's words, which her own arrows keep clear of as well.
constexpr const char* kGuideWords = "PopupTutorial/ObjSpeechBubble/TextSpeechMessage";
/// Overlaps smaller than this, in design units each way, are the rounding of an outline.
constexpr float kTouching = 2;

struct Seen {
    const Node* node;
    Rect box;
    std::string what;
    /// Its place in the drawing, front to back; what floats covers only what is drawn behind it.
    size_t depth = std::numeric_limits<size_t>::max();
};

/// What flies across the screen for a moment, such as the gold of a kill on its way to the count, which nothing can
/// keep clear of.
bool IsInFlight(const Node& node) {
    for (const Node* at = &node; at; at = at->Parent()) {
        if (at->Name() == kFlyingEffects) return true;
    }
    return false;
}

/// What the player follows with the eye when it sees `node`: a damage number is one of the stream it belongs to.
const Node& FollowedAs(const Node& node) {
    for (const Node* at = &node; at; at = at->Parent()) {
        if (at->Name() == kDamageNumbers) return *at;
    }
    return node;
}

bool IsFloating(const Node& node) {
    return std::ranges::any_of(kFloatingScreens, [&](const char* name) {
        for (const Node* at = &node; at; at = at->Parent()) {
            if (at->Name() == name) return true;
        }
        return false;
    });
}

float Area(const Rect& box) {
    return box.IsEmpty() ? 0 : box.Width() * box.Height();
}

bool IsBackdrop(const UiSurface& surface) {
    const Control* control = surface.node->GetComponent<Control>();
    return control && control->IsEnabled() && surface.state.blocksPointer &&
           Area(surface.node->WorldRect().Intersection(surface.state.clip)) >= kBackdropShare * Area(kScreenRect);
}

/// Whether the node is a gauge's track or fill, as the player knows a gauge: a slider, or the picture that fills one.
bool IsGauge(const Node& node) {
    for (const Node* at = &node; at; at = at->Parent()) {
        if (at->GetComponent<Slider>()) return true;
        if (at->GetComponent<Control>() && at != &node) return false;
    }
    return false;
}

/// A picture that the player looks at: an icon or a portrait drawn from a sprite of its own, or a gauge; not a panel's
/// or a button's sliced frame, a plain colour, a glow or the ground of a page.
const Image* PictureOf(const UiSurface& surface) {
    const Image* image = surface.node->GetComponent<Image>();
    if (!image || !image->IsEnabled() || !image->GetSprite()) return nullptr;
    if (!image->GetSprite().Slice().IsEmpty() && !IsGauge(*surface.node)) return nullptr;
    if (image->GetPaint().blend == BlendMode::Additive) return nullptr;
    if (image->Alpha() * surface.state.alpha < kFaintest || image->FillAmount() <= 0) return nullptr;
    return Area(surface.node->WorldRect()) <= kGroundShare * Area(kScreenRect) ? image : nullptr;
}

/// Where a figure drawn in the interface stands, such as the hero on its page: nothing if the surface draws none.
Rect DrawingOf(const UiSurface& surface) {
    const auto* skeleton = surface.node->GetComponent<Skeleton>();
    if (!skeleton || !skeleton->IsEnabled() || skeleton->Alpha() * surface.state.alpha < kFaintest) return {};
    return surface.node->WorldTransform().Apply(skeleton->DrawnBounds()).Intersection(surface.state.clip);
}

/// The windows of the popups that are open.
std::vector<const Node*> PopupWindows() {
    std::vector<const Node*> windows;
    for (const Node* window : NodeQuery::FindVisible("Window")) {
        const auto* popup = window->GetComponentInParent<Zun::UIBase>();
        if (popup && popup->UIType() == Zun::UIBaseType::Popup && !IsFloating(*window)) windows.push_back(window);
    }
    return windows;
}

/// Whether an opaque picture of the interface lies over this point of the battle.
bool IsBehindTheInterface(const std::vector<UiSurface>& surfaces, Vec2 point) {
    return std::ranges::any_of(surfaces, [&](const UiSurface& surface) {
        const Image* image = surface.node->GetComponent<Image>();
        return !IsFloating(*surface.node) && image && image->IsEnabled() &&
               image->Alpha() * surface.state.alpha >= kOpaque && surface.Contains(point);
    });
}

bool IsABottomPageOpen() {
    const auto* bottom = UIHelper::GetUI<HUDBottom>();
    return bottom && std::ranges::any_of(
                         kBottomPages, [&](HUDBottom::TYPE_BOTTOM page) { return bottom->ActiveHUDBottomPage(page); });
}

/// The hero in battle, its bars, its words and the numbers of the blows it takes, wherever they are drawn on the
/// screen and the interface leaves them in sight: above a bottom page too, where the player watches the hero fight on
/// while reading the page.
void SeeTheHero(const std::vector<UiSurface>& surfaces, std::vector<Seen>& seen) {
    const MainCharacter* hero = InGameController::Hero();
    if (!hero) return;
    std::vector<DrawItem> items;
    DrawList::CollectGraphics(hero->GetNode(), items);
    const Transform toScreen = Camera::World().ToScreen();
    for (const DrawItem& item : items) {
        const Node& node = item.graphic->GetNode();
        if (item.state.key.ui || item.state.alpha * item.graphic->Alpha() < kFaintest) continue;
        // A light drawn over the hero, as a glow of the interface, hides nothing and is not looked at.
        if (item.graphic->GetPaint().blend == BlendMode::Additive) continue;
        const auto* skeleton = dynamic_cast<const Skeleton*>(item.graphic);
        const auto* label = dynamic_cast<const Label*>(item.graphic);
        // A damage number's node has no size: its letters stand around it.
        const Rect drawn = skeleton ? skeleton->DrawnBounds() : label ? label->LetterBox() : node.LocalRect();
        const Rect box = toScreen.Apply(node.WorldTransform().Apply(drawn)).Intersection(kScreenRect);
        if (box.IsEmpty() || IsBehindTheInterface(surfaces, box.Center())) continue;
        seen.push_back({&node, box, "the hero's " + node.Describe()});
    }
}

/// What is watched beneath the backdrop at `backdrop`, which a speech keeps clear of as it does of a button.
void KeepAnEyeOn(const std::vector<UiSurface>& surfaces, size_t backdrop, std::vector<Seen>& watched) {
    for (size_t depth = backdrop + 1; depth < surfaces.size(); ++depth) {
        const Node& node = *surfaces[depth].node;
        if (!IsFloating(node) && node.GetComponent<Watched>())
            watched.push_back(
                {&node, node.WorldRect().Intersection(surfaces[depth].state.clip), node.Describe(), depth});
    }
}

/// Every text, number and picture that the player sees on the screens beneath what floats, down to the backdrop of
/// the topmost popup, the fields, and the hero in battle.
std::vector<Seen> WhatThePlayerSees(const std::vector<UiSurface>& surfaces, std::vector<Seen>* tapped = nullptr) {
    std::vector<Seen> seen;
    for (size_t depth = 0; depth < surfaces.size(); ++depth) {
        const UiSurface& surface = surfaces[depth];
        const Node& node = *surface.node;
        if (IsFloating(node) || IsInFlight(node) || surface.state.alpha < kFaintest) continue;
        if (IsBackdrop(surface)) {
            // Beneath it only what the player keeps an eye on is still looked at: the counts of the top bar.
            if (tapped) KeepAnEyeOn(surfaces, depth, *tapped);
            return seen;
        }
        if (tapped && node.GetComponent<Pressable>()) {
            const Rect box = node.WorldRect().Intersection(surface.state.clip);
            if (Area(box) <= kGroundShare * Area(kScreenRect)) tapped->push_back({&node, box, node.Describe(), depth});
        }
        // A field is read whole, not only its letters: an arrow inside it hides what is typed or counted there.
        if (node.GetComponent<KeepClear>()) {
            const Rect box = node.WorldRect().Intersection(surface.state.clip);
            if (!box.IsEmpty()) seen.push_back({&node, box, "the field " + node.Describe(), depth});
            continue;
        }
        if (const Rect drawn = DrawingOf(surface); !drawn.IsEmpty()) {
            seen.push_back({&node, drawn, "the drawing " + node.Describe(), depth});
            continue;
        }
        if (PictureOf(surface)) {
            // A picture that a list cuts down to a sliver at its edge is not one to look at.
            const Rect box = node.WorldRect().Intersection(surface.state.clip);
            if (Area(box) >= kShownShare * Area(node.WorldRect()))
                seen.push_back({&node, box, "the picture " + node.Describe(), depth});
        }
        const Label* label = node.GetComponent<Label>();
        if (!label || !label->IsEnabled()) continue;
        const std::string text = label->PlainText();
        if (text.empty()) continue;
        const Rect letters = node.WorldTransform().Apply(label->LetterBox());
        const Rect box = letters.Intersection(surface.state.clip);
        // Letters that a list cuts down to a sliver at its edge are not read.
        if (!box.IsEmpty() && box.Height() >= kReadShare * letters.Height())
            seen.push_back({&node, box, '"' + text + "\" of " + node.Describe(), depth});
    }
    SeeTheHero(surfaces, seen);
    return seen;
}

/// Whether an opaque picture of the interface drawn in front of `seen` hides it where `at` lies.
bool IsHiddenAt(const Seen& seen, Vec2 at, const std::vector<UiSurface>& surfaces) {
    const size_t inFront = std::min(seen.depth, surfaces.size());
    return std::any_of(
        surfaces.begin(), surfaces.begin() + static_cast<std::ptrdiff_t>(inFront), [&](const UiSurface& surface) {
            const Image* image = surface.node->GetComponent<Image>();
            return !IsFloating(*surface.node) && surface.node != seen.node && image && image->IsEnabled() &&
                   image->Alpha() * surface.state.alpha >= kOpaque && surface.Contains(at);
        });
}

/// Where a floating node stands in the drawing, front to back.
size_t DepthOf(const Node& floating, const std::vector<UiSurface>& surfaces) {
    const auto at = std::ranges::find(surfaces, &floating, &UiSurface::node);
    return static_cast<size_t>(at - surfaces.begin());
}

bool Overlaps(const Rect& a, const Rect& b) {
    const Rect both = a.Intersection(b);
    return !both.IsEmpty() && both.Width() > kTouching && both.Height() > kTouching;
}

class GuideCoversNothingTest : public GameTest, public testing::WithParamInterface<Language> {
protected:
    using Position = std::pair<int, int>;

    static constexpr double kThinkingSeconds = 0.7;
    static constexpr int kMostMovesInAStep = 80;
    static constexpr int kFramesToShowAnArrow = 10;
    /// Long enough for a stage's waves to pass and its boss to come.
    static constexpr int kMostWaitsForTheBoss = 200;
    /// How long the player looks at a popup opened in the middle of a step, or at a toast, before going on.
    static constexpr double kLookingSeconds = 1.5;
    /// How long a step that shows may leave the player with nothing to do: the settings opened in the middle of it
    /// hide its arrow for a little less.
    static constexpr double kLongestIdleSeconds = 5;

    static ZunTutorialSystem& Tutorial() { return GameRoot::Instance().TutorialSystem(); }
    Position CurrentStep() { return {Player().TutorialIndex.Get(), Player().TutorialSequence.Get()}; }

    /// The targets of the arrows shown now, which their arrows may touch.
    static std::vector<const Node*> PointedAt() {
        std::vector<const Node*> targets;
        for (const TutorialNavigatorElement* element : Tutorial().CurrentArrowTrackers) {
            if (element->Target && element->ShowsArrow()) targets.push_back(element->Target.Get());
        }
        return targets;
    }

    /// Whether an arrow that lies on `beneath` does so rightly: on a picture of the target it points at, or of the
    /// control that the target belongs to.
    static bool IsOwnTarget(const Seen& beneath, const std::vector<const Node*>& targets) {
        return !beneath.what.starts_with('"') && std::ranges::any_of(targets, [&](const Node* target) {
            const auto* control = target->GetComponentInParent<Pressable>();
            const Node& whole = control ? control->GetNode() : *target;
            return beneath.node == &whole || beneath.node->IsInside(whole);
        });
    }

    /// The windows of the popups that hold no target of an arrow, on which an arrow has nothing to point at.
    static std::vector<Seen> WindowsWithoutTargets(const std::vector<const Node*>& targets,
                                                   const std::vector<UiSurface>& surfaces) {
        std::vector<Seen> windows;
        for (const Node* window : PopupWindows()) {
            const bool holdsTarget =
                std::ranges::any_of(targets, [&](const Node* target) { return target->IsInside(*window->Parent()); });
            if (!holdsTarget)
                windows.push_back({window, window->WorldRect(), "the window of " + window->Parent()->Name(),
                                   DepthOf(*window, surfaces)});
        }
        return windows;
    }

    /// What moves as one with `floating`: the guide with her bubble, or a toast.
    static Rect WholeBox(const Node& floating) {
        const Node* bubble = floating.Parent()->Find("ObjSpeechBubble");
        const Node* guide = floating.Parent()->Find("ObjGuide");
        if (!bubble || !guide) return floating.WorldRect();
        return bubble->WorldRect().Including(guide->WorldRect().min).Including(guide->WorldRect().max);
    }

    /// Whether the guide's speech, or a toast, could have stood somewhere on the screen at its size in this frame,
    /// clear of all that is seen and tapped behind `depth`. Asked once a frame for each.
    bool HadRoom(const Node& floating, size_t depth) {
        const auto known = roomNow_.find(&floating);
        if (known != roomNow_.end()) return known->second;
        const bool isToast = floating.Parent()->Name() == "PopupToastMessage";
        std::vector<Rect> kept;
        const auto keep = [&](const std::vector<Seen>& all) {
            for (const Seen& seen : all) {
                if (seen.depth >= depth && !seen.box.IsEmpty()) kept.push_back(seen.box);
            }
        };
        keep(seenNow_);
        keep(tappedNow_);
        if (isToast) keep(guideNow_);
        return roomNow_[&floating] = HasRoomFor(WholeBox(floating).Size(), kept);
    }

    /// Whether a box of `size` fits on the screen at some height, at any place along it, overlapping none of `kept`
    /// by more than a touch.
    static bool HasRoomFor(Vec2 size, const std::vector<Rect>& kept) {
        constexpr float kStep = 8;
        for (float bottom = kScreenRect.min.y; bottom + size.y <= kScreenRect.max.y; bottom += kStep) {
            // Along this band, the stretches where the box may not stand to its left edge.
            std::vector<std::pair<float, float>> blocked;
            for (const Rect& box : kept) {
                const float across = std::min(bottom + size.y, box.max.y) - std::max(bottom, box.min.y);
                if (across > kTouching && box.Width() > 2 * kTouching)
                    blocked.emplace_back(box.min.x + kTouching, box.max.x - kTouching);
            }
            std::ranges::sort(blocked);
            float free = kScreenRect.min.x;
            for (const auto& [from, to] : blocked) {
                if (from - free >= size.x) return true;
                free = std::max(free, to);
            }
            if (kScreenRect.max.x - free >= size.x) return true;
        }
        return false;
    }

    /// The floating node as the player knows it: a toast by its words.
    static std::string Name(const Node& floating) {
        const Node* words = floating.Parent()->Name() == "PopupToastMessage" ? floating.Find("Context") : nullptr;
        return words ? "the toast \"" + words->GetComponent<Label>()->PlainText() + '"' : floating.Name();
    }

    /// Notes that `floating` lies on `beneath` in this frame, and fails once it has done so for longer than a glance:
    /// an arrow always, the speech or a toast in the frames in which the screen had a clear place of its size, as it
    /// has not while the hero's link card fills what the link page leaves, or while a popup comes in.
    void Report(const Node& floating, const Seen& beneath, size_t depth) {
        const std::pair key{&floating, &FollowedAs(*beneath.node)};
        coveringNow_.insert(key);
        Cover& cover = covers_.try_emplace(key, Cover{.since = framesInStep_}).first->second;
        const bool isArrow = floating.Name() == "Picture";
        if (!isArrow && !HadRoom(floating, depth)) return;
        if (++cover.framesWithRoom != kGlanceFrames) return;
        const Position step = CurrentStep();
        const std::string what =
            key.second == beneath.node ? beneath.what : "the damage numbers, such as " + beneath.what;
        const std::string fault = fmt::format("{} lies on {}", Name(floating), what);
        const auto box = [](const Rect& r) {
            return fmt::format("({:.0f} {:.0f} to {:.0f} {:.0f})", r.min.x, r.min.y, r.max.x, r.max.y);
        };
        if (faults_.insert(fault).second)
            ADD_FAILURE() << "Step " << step.first << "-" << step.second << ": " << fault << " from its frame "
                          << cover.since << ": " << box(floating.WorldRect()) << " on " << box(beneath.box);
    }

    /// The letters of the guide's words, which the player reads as it follows her arrows.
    static std::vector<Seen> GuideWords(const std::vector<UiSurface>& surfaces) {
        std::vector<Seen> words;
        for (const Node* node : NodeQuery::FindVisible(kGuideWords)) {
            const Label* label = node->GetComponent<Label>();
            const std::string text = label ? label->PlainText() : std::string();
            if (!text.empty())
                words.push_back({node, node->WorldTransform().Apply(label->LetterBox()),
                                 "the guide's words \"" + text + '"', DepthOf(*node, surfaces)});
        }
        return words;
    }

    /// Every overlap of what floats with what the player reads that lasts longer than a glance, once each.
    void CheckCovers() {
        coveringNow_.clear();
        tappedNow_.clear();
        roomNow_.clear();
        const std::vector<UiSurface> surfaces = DrawList::UiFrontToBack(Scene::Current().Root());
        seenNow_ = WhatThePlayerSees(surfaces, &tappedNow_);
        const std::vector<Seen>& seen = seenNow_;
        const std::vector<const Node*> targets = PointedAt();
        const std::vector<Seen> windows = WindowsWithoutTargets(targets, surfaces);
        // A toast comes over the guide, whose words and arrows the player reads as well.
        std::vector<Seen> guide;
        for (const char* path : kGuide) {
            for (const Node* floating : NodeQuery::FindVisible(path))
                guide.push_back({floating, floating->WorldRect(), floating->Describe(), DepthOf(*floating, surfaces)});
        }
        guideNow_.clear();
        for (const char* path : kGuideDrawn) {
            for (const Node* drawn : NodeQuery::FindVisible(path))
                guideNow_.push_back(
                    {drawn, drawn->WorldRect(), "the guide's " + drawn->Describe(), DepthOf(*drawn, surfaces)});
        }
        std::vector<Seen> underToasts = seen;
        underToasts.insert(underToasts.end(), guideNow_.begin(), guideNow_.end());
        const std::vector<Seen> words = GuideWords(surfaces);
        for (const Seen& floating : guide) {
            const bool isArrow = floating.node->Name() == "Picture";
            for (const Seen& beneath : seen) {
                if (beneath.depth < floating.depth || !Overlaps(floating.box, beneath.box)) continue;
                if (IsHiddenAt(beneath, floating.box.Intersection(beneath.box).Center(), surfaces)) continue;
                if (!isArrow || !IsOwnTarget(beneath, targets)) Report(*floating.node, beneath, floating.depth);
            }
            for (const Seen& word : isArrow ? words : std::vector<Seen>{}) {
                if (word.depth >= floating.depth && Overlaps(floating.box, word.box))
                    Report(*floating.node, word, floating.depth);
            }
            for (const Seen& window : isArrow ? windows : std::vector<Seen>{}) {
                if (window.depth >= floating.depth && Overlaps(floating.box, window.box))
                    Report(*floating.node, window, floating.depth);
            }
        }
        for (const Node* toast : NodeQuery::FindVisible(kToasts)) {
            const size_t depth = DepthOf(*toast, surfaces);
            for (const Seen& beneath : underToasts) {
                if (beneath.depth < depth || !Overlaps(toast->WorldRect(), beneath.box)) continue;
                if (!IsHiddenAt(beneath, toast->WorldRect().Intersection(beneath.box).Center(), surfaces))
                    Report(*toast, beneath, depth);
            }
        }
        std::erase_if(covers_, [this](const auto& each) { return !coveringNow_.contains(each.first); });
    }

    /// The guide's words are drawn no smaller than any text of the game, so that they read in every language on a small
    /// phone.
    void CheckLetterSize() {
        const std::vector<Node*> words = NodeQuery::FindVisible("PopupTutorial/ObjSpeechBubble/TextSpeechMessage");
        if (words.empty()) return;
        const float size =
            words.front()->GetComponent<Label>()->FittedSize() * words.front()->WorldTransform().yAxis.Length();
        const Position step = CurrentStep();
        if (size < kSmallestLetters && smallSteps_.insert(step).second)
            ADD_FAILURE() << "Step " << step.first << "-" << step.second << ": the guide's words are " << size
                          << " units high, under " << kSmallestLetters;
    }

    /// The guide's speech, her bubble and her figure, and each toast's window stay whole on the screen: one
    /// that lies partly off it for longer than a glance has lost a part the player should see.
    void CheckOnScreen() {
        std::vector<std::pair<const Node*, Rect>> shown;
        for (const Node* bubble : NodeQuery::FindVisible("PopupTutorial/ObjSpeechBubble")) {
            // Her figure as drawn, not the glow around it, which may fade past the edge.
            Rect box = bubble->WorldRect();
            for (const Node* guide : NodeQuery::FindVisible("PopupTutorial/ObjGuide")) {
                const auto* figure = guide->GetComponentInChildren<Skeleton>();
                const Rect drawn =
                    figure ? figure->GetNode().WorldTransform().Apply(figure->DrawnBounds()) : guide->WorldRect();
                box = box.Including(drawn.min).Including(drawn.max);
            }
            shown.emplace_back(bubble, box);
        }
        for (const Node* toast : NodeQuery::FindVisible(kToasts)) shown.emplace_back(toast, toast->WorldRect());
        std::map<const Node*, int> offNow;
        for (const auto& [node, box] : shown) {
            const Rect on = box.Intersection(kScreenRect);
            if (on.Width() >= box.Width() - kTouching && on.Height() >= box.Height() - kTouching) continue;
            const int frames = offNow[node] = offScreen_[node] + 1;
            if (frames != kGlanceFrames) continue;
            const Position step = CurrentStep();
            const std::string what = node->Name() == "ObjSpeechBubble" ? "the guide's speech" : Name(*node);
            if (faults_.insert(what + " off the screen").second)
                ADD_FAILURE() << "Step " << step.first << "-" << step.second << ": " << what
                              << " lies partly off the screen: "
                              << fmt::format("({:.0f} {:.0f} to {:.0f} {:.0f})", box.min.x, box.min.y, box.max.x,
                                             box.max.y);
        }
        offScreen_ = std::move(offNow);
    }

    /// Runs the frames of `seconds`, checking each.
    void LookOn(double seconds) {
        for (double passed = 0; passed < seconds; passed += kFrameSeconds) {
            Step();
            ++framesInStep_;
            if (!checksCovers_) continue;
            CheckCovers();
            CheckLetterSize();
            CheckOnScreen();
        }
    }

    /// On a step that ends on a tap of its target, taps it while the guide's words are still being typed: the tap
    /// must count as at any other time.
    void TapWhileTyping() {
        const Position step = CurrentStep();
        const Zun::TutorialData row = Tutorial().CurrentTutorialData();
        if (row.end_conditon != static_cast<int>(TYPE_TUTORIAL_ACTION::ACTION)) return;
        // These steps last until a level is reached, whatever the taps.
        const auto waitsForALevel = [](const TutorialNavigatorElement* element) {
            return element == Tutorial().GetTutorialElement(TYPE_NAVIGATOR::BOTTOM_PAGECHARACTER_BUTTON_LEVELUP) ||
                   element == Tutorial().GetTutorialElement(TYPE_NAVIGATOR::BOTTOM_PAGEGROTH_BUTTON_ATK);
        };
        const auto typing = [this] { return IsVisible("ObjSpeechBubble") && !IsVisible("ObjSpeechBubble/ObjArrow"); };
        const auto target = [&]() -> std::optional<Vec2> {
            // The step's own target comes last, after the tabs and pages that lead to it.
            const auto& elements = Tutorial().CurrentArrowTrackers;
            const TutorialNavigatorElement* element = elements.empty() ? nullptr : elements.back();
            if (!element || !element->Target || !element->ShowsArrow() || !element->IsInsideViewport() ||
                waitsForALevel(element))
                return {};
            return NodeQuery::ReachablePoint(*element->Target);
        };
        for (int frame = 0; frame < kFramesToShowAnArrow && typing() && !target(); ++frame) LookOn(kFrameSeconds);
        if (!typing() || IsVisible("ObjTouchCatcher")) return;
        const std::optional<Vec2> point = target();
        if (!point) return;
        TapAt(*point);
        LookOn(kThinkingSeconds);
        EXPECT_NE(CurrentStep(), step) << "Step " << step.first << "-" << step.second
                                       << ": a tap on its target while the words were typed was lost";
    }

    /// The repeat switch stands beside the count of the boss's lives, which only shows once the boss has come: at
    /// that step the player looks on until it comes, as one who is stuck on a boss does.
    void WaitForTheBossAtTheSwitch() {
        const Zun::TutorialData row = Tutorial().CurrentTutorialData();
        if (Tutorial().GetElement(StepIndexOf(row)) != TYPE_NAVIGATOR::MAIN_BUTTON_REPEAT_BATTLE) return;
        for (int waits = 0; waits < kMostWaitsForTheBoss && !IsVisible("ImgBossLifeCount"); ++waits)
            LookOn(kThinkingSeconds);
        ASSERT_TRUE(IsVisible("ImgBossLifeCount")) << "No boss came while the guide pointed at the repeat switch";
        LookOn(kThinkingSeconds);
    }

    static int StepIndexOf(const Zun::TutorialData& row) {
        return row.step1 * 10000 + row.step2 * 1000 + row.step3 * 100 + row.step4 * 10 + row.step5;
    }

    /// Whether the guide, while it shows, gives the player something to do: an arrow, or a call to touch anywhere.
    bool ShowsWhatToDo() const {
        return !IsVisible("PopupTutorial") || IsVisible(kArrows) || IsVisible("ObjTouchCatcher");
    }

    /// A player who has found a bottom page by itself opens it while the guide is still on the step before the one
    /// that comes to show its tab.
    void OpenTheNextStepsPageEarly() {
        const Position step = CurrentStep();
        const auto& steps = Zun::GetTable<Zun::Tutorial>();
        const Zun::TutorialData* next = steps.Find({step.first, step.second + 1});
        if (!next) next = steps.Find({step.first + 1, 1});
        const TutorialNavigatorElement* tab = next ? TabElement(StepIndexOf(*next)) : nullptr;
        if (!tab || !tab->ShowsArrow() || IsVisible("ObjTouchCatcher")) return;
        if (const std::optional<Vec2> point = NodeQuery::ReachablePoint(*tab->Target)) TapAt(*point);
        LookOn(kThinkingSeconds);
    }

    /// The element of a bottom tab at that step index, if it is one.
    static const TutorialNavigatorElement* TabElement(int stepIndex) {
        constexpr TYPE_NAVIGATOR kTabs[] = {TYPE_NAVIGATOR::BOTTOM_TOGGLE_CHARACTER,
                                            TYPE_NAVIGATOR::BOTTOM_TOGGLE_GROTH, TYPE_NAVIGATOR::BOTTOM_TOGGLE_SHOP,
                                            TYPE_NAVIGATOR::BOTTOM_TOGGLE_LINK,
                                            TYPE_NAVIGATOR::BOTTOM_TOGGLE_EQUIPMENT};
        const TYPE_NAVIGATOR type = Tutorial().GetElement(stepIndex);
        if (std::ranges::find(kTabs, type) == std::end(kTabs)) return nullptr;
        const TutorialNavigatorElement* element = Tutorial().GetTutorialElement(type);
        return element && element->Target ? element : nullptr;
    }

    /// In the middle of a step on the main screen that waits for a tap, the player opens the settings from the menu,
    /// looks at them, and closes them and the menu again.
    void OpenSettingsMidStep() {
        const Zun::TutorialData row = Tutorial().CurrentTutorialData();
        if (row.end_conditon != static_cast<int>(TYPE_TUTORIAL_ACTION::ACTION) || !IsVisible("PopupTutorial") ||
            IsVisible("ObjTouchCatcher") || !IsOnTheMainScreen())
            return;
        const bool menuWasOpen = IsVisible("AnimMenu/Sheet");
        if (!menuWasOpen && !TapIfReachable("ImgMenuOn")) return;
        LookOn(kThinkingSeconds);
        if (!TapIfReachable("AnimMenu/Sheet/BtnOption")) return;
        WaitUntil([this] { return IsVisible("PopupOption"); }, "the settings");
        LookOn(kLookingSeconds);
        TutorialGuide::ClosePopup(*this);
        LookOn(kThinkingSeconds);
        if (!menuWasOpen) FoldTheMenu();
    }

    void FoldTheMenu() {
        for (int tries = 0; tries < kMostMovesInAStep && IsVisible("AnimMenu/Sheet"); ++tries) {
            TapIfReachable("ImgMenuOff");
            LookOn(kThinkingSeconds);
        }
        EXPECT_FALSE(IsVisible("AnimMenu/Sheet")) << "The menu could not be folded again:\n" << NodeQuery::Tree(Root());
    }

    bool TapIfReachable(std::string_view path) {
        const std::vector<Node*> nodes = NodeQuery::FindVisible(path);
        const std::optional<Vec2> point = nodes.empty() ? std::nullopt : NodeQuery::ReachablePoint(*nodes.front());
        if (point) TapAt(*point);
        return point.has_value();
    }

    /// Whether the player is on the main screen, with no bottom page or popup but the guide's open.
    static bool IsOnTheMainScreen() {
        const auto& popups = GameRoot::Instance().UISystem().GetOpenPopups();
        return !IsABottomPageOpen() && std::ranges::all_of(popups, [](const Zun::UIBase* popup) {
            return !popup->IsShown() || popup->GetNode().Name() == "PopupTutorial";
        });
    }

    /// A new day has come while the player plays: on the main screen it opens the day's gifts from the menu, as the
    /// game bids it do, and reads the gift that the server grants in the toast of the calendar, over it and then over
    /// the main screen once the calendar is closed, before going on.
    void TakeTheDaysGift() {
        if (!IsOnTheMainScreen()) return;
        SetUtcNow(UtcNow().AddDays(1));
        const bool menuWasOpen = IsVisible("AnimMenu/Sheet");
        if (!menuWasOpen && !TapIfReachable("ImgMenuOn")) return;
        LookOn(kThinkingSeconds);
        if (!TapIfReachable("AnimMenu/Sheet/BtnAttendance")) return;
        WaitUntil([this] { return IsVisible(kToasts); }, "the toast of the day's gift");
        ++giftsTaken_;
        LookOn(kThinkingSeconds);
        TutorialGuide::ClosePopup(*this);
        LookOn(kLookingSeconds);
        if (!menuWasOpen) FoldTheMenu();
    }

    void PlayStep() {
        const Position step = CurrentStep();
        framesInStep_ = 0;
        if (checksCovers_) OpenTheNextStepsPageEarly();
        TapWhileTyping();
        if (checksCovers_ && CurrentStep() == step) {
            WaitForTheBossAtTheSwitch();
            OpenSettingsMidStep();
            TakeTheDaysGift();
        }
        double idle = 0;
        for (int moves = 0; CurrentStep() == step; ++moves) {
            if (moves == kMostMovesInAStep)
                Fail("Stuck in step {}-{}:\n{}", step.first, step.second, NodeQuery::Tree(Root()));
            LookOn(kThinkingSeconds);
            idle = ShowsWhatToDo() ? 0 : idle + kThinkingSeconds;
            if (checksCovers_ && idle > kLongestIdleSeconds)
                Fail("Step {}-{} has shown neither an arrow nor a call to touch for {} s:\n{}", step.first, step.second,
                     idle, NodeQuery::Tree(Root()));
            if (CurrentStep() == step) TutorialGuide::Follow(*this);
        }
    }

    bool checksCovers_ = true;
    int giftsTaken_ = 0;
    int framesInStep_ = 0;
    struct Cover {
        /// In how many frames of it the floating node could have stood clear.
        int framesWithRoom = 0;
        /// The frame of the step in which it began.
        int since = 0;
    };
    /// Each floating node on each thing seen, from the frame it came to lie there until it leaves it.
    std::map<std::pair<const Node*, const Node*>, Cover> covers_;
    std::set<std::pair<const Node*, const Node*>> coveringNow_;
    std::set<Position> smallSteps_;
    /// What the player sees, and the buttons, in the frame being checked.
    std::vector<Seen> seenNow_;
    std::vector<Seen> tappedNow_;
    /// The guide's words and arrows, which a toast keeps clear of.
    std::vector<Seen> guideNow_;
    std::set<std::string> faults_;
    /// For how many frames in a row each floating message has lain partly off the screen.
    std::map<const Node*, int> offScreen_;
    /// Whether each floating node had room in the frame being checked.
    std::map<const Node*, bool> roomNow_;
};

TEST_P(GuideCoversNothingTest, ATapOnTheTargetWhileTheWordsAreTypedCounts) {
    checksCovers_ = false;
    SetLanguage(GetParam());
    SignIn({.tutorial = true});
    while (!Tutorial().IsFinishTutorial()) PlayStep();
}

TEST_P(GuideCoversNothingTest, InEveryStep) {
    SetLanguage(GetParam());
    SignIn({.tutorial = true});
    while (!Tutorial().IsFinishTutorial()) PlayStep();
    EXPECT_GT(giftsTaken_, 0) << "No day's gift came while the guide showed";
}

INSTANTIATE_TEST_SUITE_P(Languages, GuideCoversNothingTest,
                         testing::Values(Language::en, Language::ko, Language::ja, Language::zh_cht, Language::zh_chs,
                                         Language::th, Language::es, Language::fr, Language::de),
                         [](const testing::TestParamInfo<Language>& info) { return Config::ToString(info.param); });

}  // namespace
