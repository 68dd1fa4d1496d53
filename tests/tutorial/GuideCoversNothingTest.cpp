// What the guide shows and what pops up over it, in every step of the tutorial and every language, leave the numbers,
// costs and button words of the screen beneath, and the popups over it, in sight.

#include <algorithm>
#include <optional>
#include <set>

#include "engine/core/Format.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Scene.h"
#include "engine/text/Label.h"
#include "engine/ui/Control.h"
#include "engine/ui/Pressable.h"
#include "framework/GameRoot.h"
#include "framework/config/EnumNames.h"
#include "framework/screens/ClearPlace.h"
#include "framework/screens/UIBase.h"
#include "player/UserDataSystem.h"
#include "support/GameTest.h"
#include "support/NodeQuery.h"
#include "support/TutorialGuide.h"
#include "tutorial/TutorialNavigatorElement.h"
#include "tutorial/ZunTutorialSystem.h"

namespace {

using Config::Language;

/// What floats over the game: the guide's arrows, her speech, and the toasts.
constexpr const char* kFloating[] = {"PopupTutorial/ObjArrowIndicator/Picture", "PopupTutorial/ObjSpeechBubble",
                                     "PopupTutorial/ObjGuide", "PopupToastMessage/Window"};
/// The screens of what floats, which cover nothing of their own.
constexpr const char* kFloatingScreens[] = {"PopupTutorial", "PopupToastMessage"};
/// Fainter than this, a node is not seen.
constexpr float kFaintest = 0.05F;
/// A control this much of the screen is the backdrop of a popup: what lies beneath it is not what the player reads.
constexpr float kBackdropShare = 0.9F;
/// Overlaps smaller than this, in design units each way, are the rounding of an outline.
constexpr float kTouching = 2;

struct Seen {
    const Node* node;
    Rect box;
    std::string what;
};

bool IsFloating(const Node& node) {
    return std::ranges::any_of(kFloatingScreens, [&](const char* name) {
        for (const Node* at = &node; at; at = at->Parent()) {
            if (at->Name() == name) return true;
        }
        return false;
    });
}

bool HasDigit(std::string_view text) {
    return std::ranges::any_of(text, [](char c) { return c >= '0' && c <= '9'; });
}

float Area(const Rect& box) {
    return box.IsEmpty() ? 0 : box.Width() * box.Height();
}

bool IsBackdrop(const UiSurface& surface) {
    const Control* control = surface.node->GetComponent<Control>();
    return control && control->IsEnabled() && surface.state.blocksPointer &&
           Area(surface.node->WorldRect().Intersection(surface.state.clip)) >= kBackdropShare * Area(kScreenRect);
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

/// The numbers, costs, button words and fields that the player reads on the screens beneath what floats, down to the
/// backdrop of the topmost popup, and the windows of the popups that have opened over the step's screen.
std::vector<Seen> WhatThePlayerReads(const std::set<const Node*>& stepScreen) {
    std::vector<Seen> seen;
    for (const UiSurface& surface : DrawList::UiFrontToBack(Scene::Current().Root())) {
        const Node& node = *surface.node;
        if (IsFloating(node) || surface.state.alpha < kFaintest) continue;
        if (IsBackdrop(surface)) break;
        // A field is read whole, not only its letters: an arrow inside it hides what is typed or counted there. So is a
        // count drawn as a picture, such as the boss's lives.
        if (node.GetComponent<KeepClear>()) {
            const Rect box = node.WorldRect().Intersection(surface.state.clip);
            if (!box.IsEmpty()) seen.push_back({&node, box, "the field " + node.Describe()});
            continue;
        }
        const Label* label = node.GetComponent<Label>();
        if (!label || !label->IsEnabled()) continue;
        const std::string text = label->PlainText();
        const bool onButton = node.GetComponentInParent<Pressable>() != nullptr;
        if (text.empty() || !(HasDigit(text) || onButton)) continue;
        const Rect box = node.WorldTransform().Apply(label->LetterBox()).Intersection(surface.state.clip);
        if (!box.IsEmpty()) seen.push_back({&node, box, '"' + text + "\" of " + node.Describe()});
    }
    const auto holdsTarget = [](const Node& window) {
        return std::ranges::any_of(
            GameRoot::Instance().TutorialSystem().CurrentArrowTrackers, [&](const auto* element) {
                return element->Target && element->ShowsArrow() && element->Target->IsInside(*window.Parent());
            });
    };
    for (const Node* window : PopupWindows()) {
        if (stepScreen.contains(window) || holdsTarget(*window)) continue;
        seen.push_back({window, window->WorldRect(), "the window of " + window->Parent()->Name()});
    }
    return seen;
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

    static ZunTutorialSystem& Tutorial() { return GameRoot::Instance().TutorialSystem(); }
    Position CurrentStep() { return {Player().TutorialIndex.Get(), Player().TutorialSequence.Get()}; }

    /// Every overlap of what floats with what the player reads, once each.
    void CheckCovers() {
        const Position step = CurrentStep();
        // The popups open once the step's words have been read are the screen that it speaks of.
        if (!stepScreen_ && (!IsVisible("ObjSpeechBubble") || IsVisible("ObjSpeechBubble/ObjArrow"))) {
            const std::vector<const Node*> windows = PopupWindows();
            stepScreen_.emplace(windows.begin(), windows.end());
        }
        if (!stepScreen_) return;
        const std::vector<Seen> read = WhatThePlayerReads(*stepScreen_);
        for (const char* path : kFloating) {
            for (const Node* floating : NodeQuery::FindVisible(path)) {
                for (const Seen& beneath : read) {
                    if (beneath.node == floating || !Overlaps(floating->WorldRect(), beneath.box)) continue;
                    const std::string fault = fmt::format("{} lies on {}", floating->Name(), beneath.what);
                    if (faults_.insert(fault).second)
                        ADD_FAILURE() << "Step " << step.first << "-" << step.second << ": " << fault;
                }
            }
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
        for (int frame = 0; frame < kFramesToShowAnArrow && typing() && !target(); ++frame) Step();
        if (!typing() || IsVisible("ObjTouchCatcher")) return;
        const std::optional<Vec2> point = target();
        if (!point) return;
        TapAt(*point);
        Wait(kThinkingSeconds);
        EXPECT_NE(CurrentStep(), step) << "Step " << step.first << "-" << step.second
                                       << ": a tap on its target while the words were typed was lost";
    }

    /// The repeat switch stands beside the count of the boss's lives, which only shows once the boss has come: at
    /// that step the player looks on until it comes, as one who is stuck on a boss does.
    void WaitForTheBossAtTheSwitch() {
        const Zun::TutorialData row = Tutorial().CurrentTutorialData();
        const int target = row.step1 * 10000 + row.step2 * 1000 + row.step3 * 100 + row.step4 * 10 + row.step5;
        if (Tutorial().GetElement(target) != TYPE_NAVIGATOR::MAIN_BUTTON_REPEAT_BATTLE) return;
        for (int waits = 0; waits < kMostWaitsForTheBoss && !IsVisible("ImgBossLifeCount"); ++waits) {
            Wait(kThinkingSeconds);
            CheckCovers();
        }
        ASSERT_TRUE(IsVisible("ImgBossLifeCount")) << "No boss came while the guide pointed at the repeat switch";
        Wait(kThinkingSeconds);
        CheckCovers();
    }

    void PlayStep() {
        const Position step = CurrentStep();
        stepScreen_.reset();
        TapWhileTyping();
        if (checksCovers_) WaitForTheBossAtTheSwitch();
        for (int moves = 0; CurrentStep() == step; ++moves) {
            if (moves == kMostMovesInAStep)
                Fail("Stuck in step {}-{}:\n{}", step.first, step.second, NodeQuery::Tree(Root()));
            Wait(kThinkingSeconds);
            if (checksCovers_) CheckCovers();
            if (CurrentStep() == step) TutorialGuide::Follow(*this);
        }
    }

    bool checksCovers_ = true;
    std::set<std::string> faults_;
    std::optional<std::set<const Node*>> stepScreen_;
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
}

INSTANTIATE_TEST_SUITE_P(Languages, GuideCoversNothingTest,
                         testing::Values(Language::en, Language::ko, Language::ja, Language::zh_cht, Language::zh_chs,
                                         Language::th, Language::es, Language::fr, Language::de),
                         [](const testing::TestParamInfo<Language>& info) { return Config::ToString(info.param); });

}  // namespace
