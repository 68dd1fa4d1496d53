/*
 * Keeps a list of badges for each notification type and switches them on and off. A single badge
 * answers to its id, while global badges light with any id of their type and go dark once no
 * single one is lit. Whether a badge is lit is stored apart from its view, so a badge without a
 * view still counts. Draw events are separate: one signal for each type, from `OnDraw` to the
 * subscribers of `SetDraw`.
 */
#include "player/badges/RedDotSystem.h"

#include <algorithm>

#include "engine/core/Format.h"
#include "engine/render/Canvas.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Layouts.h"
#include "player/badges/RedDotObject.h"

namespace {

/// By TYPE_SORT, from 1.
constexpr std::array kLayers{SortingLayer::HUDDownEffect, SortingLayer::HUD,   SortingLayer::HUDUpEffect,
                             SortingLayer::Page,          SortingLayer::Popup, SortingLayer::Top};

void SortOn(Node& view, RedDotSystem::TYPE_SORT layer) {
    // Without a layer the view gets no canvas of its own here.
    if (layer == RedDotSystem::TYPE_SORT::NONE) return;
    auto& canvas = view.GetOrAddComponent<Canvas>();
    // The layers count from 1 and the array from 0: layer 4 reads index 3, which is `Page`. A
    // value past the last layer makes `at` throw.
    canvas.SetSortingLayer(kLayers.at(static_cast<size_t>(layer) - 1));
    canvas.SetSortingOrder(1);
}

}  // namespace

RedDotSystem& RedDotSystem::Instance() {
    return Scene::Current().Service<RedDotSystem>();
}

int RedDotSystem::Create(const RedDotOption& option) {
    RedDots& badges = _cachedObjects[option.Type];
    int id = option.Id;
    // The first badge of a type keeps the id asked for, or takes 0 when it is global. After that,
    // `IsUpdateId` numbers by the size of the list: with two badges present the next gets 2.
    // Otherwise ids may repeat, and badges that share one switch together.
    if (badges.empty()) {
        if (option.IsGlobal) id = 0;
    } else if (option.IsUpdateId) {
        id = static_cast<int>(badges.size());
    }

    RedDotObject* view = nullptr;
    // A global badge shares a view that its type already has under this parent, so asking twice
    // does not stack two dots.
    if (option.Parent && option.IsGlobal) view = FindViewUnder(badges, *option.Parent);
    if (option.Parent && !view) view = MakeView(*option.Parent);
    if (view) {
        view->GetNode().SetName(Format("RedDot ({0}) ({1})", id, option.IsGlobal ? "Global" : "Single"));
        SortOn(view->GetNode(), option.Layer);
    }
    // Added even when there is no view, so that its state can still be switched and asked for.
    badges.push_back({id, option.IsGlobal, false, option.ActiveCallback, option.InActiveCallback, view});
    return id;
}

void RedDotSystem::Create(TYPE_NOTI type, Node& parent, TYPE_SORT layer, int id) {
    Create({.Type = type, .Id = id, .Layer = layer, .Parent = &parent});
}

void RedDotSystem::CreateGlobal(TYPE_NOTI type, Node& parent, TYPE_SORT layer) {
    Create({.Type = type, .IsUpdateId = true, .IsGlobal = true, .Layer = layer, .Parent = &parent});
}

RedDotObject* RedDotSystem::FindViewUnder(const RedDots& badges, const Node& parent) {
    const auto found = std::ranges::find_if(
        badges, [&](const RedDot& badge) { return badge.Object && badge.Object->GetNode().Parent() == &parent; });
    return found == badges.end() ? nullptr : found->Object.Get();
}

// Null when the layout is missing or its root has no `RedDotObject`. A new view starts hidden.
RedDotObject* RedDotSystem::MakeView(Node& parent) const {
    if (!Layouts::Exists(_objRedDot)) {
        Log::Error("_objRedDot == null");
        return nullptr;
    }
    auto* view = Layouts::Load(_objRedDot, parent).GetComponent<RedDotObject>();
    if (view) {
        view->SetActive(false);
    } else {
        Log::Error("obj == null");
    }
    return view;
}

void RedDotSystem::RedDot::Switch(bool lit) {
    if (Object) {
        // The callback runs before the view is shown or hidden, so it can prepare the view first,
        // for example by choosing the corner. A badge without a view calls nothing.
        if (const Callback& callback = lit ? ActiveCallback : InActiveCallback) callback(*Object);
        Object->SetActive(lit);
    }
    IsRegister = lit;
}

void RedDotSystem::SwitchWhere(RedDots& badges, bool lit, const std::function<bool(const RedDot&)>& chosen) {
    // By index, because a callback may add badges.
    for (size_t i = 0; i < badges.size(); ++i) {
        if (chosen(badges[i])) badges[i].Switch(lit);
    }
}

void RedDotSystem::SetActive(bool isActive, TYPE_NOTI type, int id) {
    isActive ? SetActiveOn(type, id) : SetActiveOff(type, id);
}

void RedDotSystem::SetActiveOn(TYPE_NOTI type, int id) {
    SwitchWhere(_cachedObjects[type], true, [id](const RedDot& badge) { return badge.IsGlobal || badge.Id == id; });
}

void RedDotSystem::SetActiveOff(TYPE_NOTI type, int id) {
    RedDots& badges = _cachedObjects[type];
    // The single badges go first, because the next step looks at which of them are left. With 1
    // and 2 lit, turning off 1 leaves the global badges lit, and turning off 2 darkens them too.
    SwitchWhere(badges, false, [id](const RedDot& badge) { return badge.IsLitSingle() && badge.Id == id; });
    if (std::ranges::none_of(badges, &RedDot::IsLitSingle)) SwitchWhere(badges, false, &RedDot::IsGlobal);
}

void RedDotSystem::SetActiveAllOff(TYPE_NOTI type) {
    SwitchWhere(_cachedObjects[type], false, &RedDot::IsLitSingle);
    SwitchWhere(_cachedObjects[type], false, &RedDot::IsGlobal);
}

// Looks up without adding an entry for an unknown type. The empty list is static, so the reference
// returned for it stays valid.
const RedDotSystem::RedDots& RedDotSystem::BadgesOf(TYPE_NOTI type) const {
    static const RedDots kNone;
    const auto found = _cachedObjects.find(type);
    return found == _cachedObjects.end() ? kNone : found->second;
}

bool RedDotSystem::IsActive(TYPE_NOTI type, bool isGlobal, int id) const {
    for (const RedDot& badge : BadgesOf(type)) {
        // The first match decides. When `isGlobal` is false only the id is compared, so a global
        // badge with that id can answer too.
        if (isGlobal ? badge.IsGlobal : badge.Id == id) return badge.IsRegister;
    }
    return false;
}

// Counts global badges as well: one lit single badge and its lit global one make 2.
int RedDotSystem::GetTurnOnCount(TYPE_NOTI type) const {
    return static_cast<int>(std::ranges::count_if(BadgesOf(type), &RedDot::IsRegister));
}

void RedDotSystem::SetDraw(Owner owner, TYPE_DRAW type, Action onRaised) {
    _cachedRaiseEvents[type].Subscribe(std::move(owner), std::move(onRaised));
}

void RedDotSystem::OnDraw(TYPE_DRAW type) {
    _cachedRaiseEvents[type].Emit();
}
