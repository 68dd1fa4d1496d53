/*
 * Turns a description into skeleton data, replacing names by indices and refusing what the playing
 * code could not handle. `Parse` reads bones, slots, skins and animations in that order, because
 * each step looks names up in the lists filled before it. What needs the finished lists comes
 * last: the bounds, when the file gives none, and the slots that each animation shows. The first
 * failure abandons the whole skeleton, so no half-read data gets out.
 */
#include <algorithm>

#include "engine/animation/SkeletonData.h"
#include "engine/core/Log.h"
#include "engine/core/Value.h"

namespace {

/// Shorter animations are refused, so that one frame never crosses an absurd number of loops.
constexpr float kShortestDuration = 0.01f;

// How a track's value joins the resting one is decided per property in `ApplyTrack`, so a new
// entry here needs a look there too.
constexpr std::pair<std::string_view, float BonePose::*> kProperties[] = {
    {"x", &BonePose::x},           {"y", &BonePose::y},           {"rotation", &BonePose::rotation},
    {"scaleX", &BonePose::scaleX}, {"scaleY", &BonePose::scaleY}, {"alpha", &BonePose::alpha}};

// Finds the first item of that name; `kind` only completes the message of the failure.
template <class T>
size_t IndexOf(const std::vector<T>& items, const std::string& name, std::string_view kind) {
    const auto found = std::find_if(items.begin(), items.end(), [&](const T& item) { return item.name == name; });
    if (found == items.end()) Fail("there is no {} \"{}\"", kind, name);
    return found - items.begin();
}

const Value::Array& ListIn(const Value& map, std::string_view key) {
    // Static, because a reference to it is returned when the key is absent.
    static const Value::Array kEmpty;
    return map.Has(key) ? map[key].Items() : kEmpty;
}

const Value::Map& MapIn(const Value& map, std::string_view key) {
    static const Value::Map kEmpty;
    return map.Has(key) ? map[key].Members() : kEmpty;
}

Rect ReadBox(const Value& box) {
    return {{box.At(0).AsFloat(), box.At(1).AsFloat()}, {box.At(2).AsFloat(), box.At(3).AsFloat()}};
}

Color ReadColor(const Value& map, std::string_view key) {
    // White changes nothing when `Draw` multiplies the colours.
    if (!map.Has(key)) return Color::White();
    const auto color = Color::Parse(map[key].AsString());
    if (!color) Fail("\"{}\" is not a colour", map[key].AsString());
    return *color;
}

SkeletonData::Bone ReadBone(const Value& bone, const SkeletonData& data) {
    const auto number = [&](std::string_view key, int fallback) { return bone.Get(key, fallback).AsFloat(); };
    // The file has one resting scale for both axes; only tracks can set them apart.
    const float scale = number("scale", 1);
    std::optional<size_t> parent;
    // Only the bones read so far are searched, so a bone can name neither itself nor a later one.
    // This rules out cycles and lets poses be computed in a single pass.
    if (bone.Has("parent")) parent = IndexOf(data.bones, bone["parent"].AsString(), "earlier bone");
    return {bone["name"].AsString(),
            parent,
            {number("x", 0), number("y", 0), number("rotation", 0), scale, scale, number("alpha", 1)}};
}

/// A skin shows the default skin's picture wherever it has none of its own.
SkeletonData::Skin ReadSkin(const Value::Member& entry, const SkeletonData& data) {
    SkeletonData::Skin skin{entry.key, ReadColor(entry.value, "tint"), {}};
    // The first skin has nothing to copy and becomes the default. If that one fills slots 0, 1 and
    // 2 and the next names only slot 1, the next keeps the default's pictures in 0 and 2.
    if (!data.skins.empty()) skin.parts = data.skins.front().parts;
    // `Draw` indexes the parts by slot without checking, so even a skin that names none needs an
    // entry for each.
    skin.parts.resize(data.slots.size());
    for (const auto& [slot, part] : MapIn(entry.value, "parts")) {
        skin.parts[IndexOf(data.slots, slot, "slot")] =
            SkeletonData::Part{part.Get("sprite", "").AsString(), ReadBox(part["box"]), ReadColor(part, "color")};
    }
    return skin;
}

float BonePose::*ReadProperty(const std::string& name) {
    for (const auto& [known, property] : kProperties) {
        if (name == known) return property;
    }
    Fail("there is no property \"{}\"", name);
}

SkeletonAnimation::Key ReadKey(const Value& key) {
    // A key is a time, a value and optionally an ease, so [0.5, 20] is approached linearly. The
    // ease of a track's first key has no effect, as nothing leads up to it.
    const auto ease = key.Size() > 2 ? ParseEase(key.At(2).AsString()) : Ease::Linear;
    if (!ease) Fail("there is no ease \"{}\"", key.At(2).AsString());
    return {key.At(0).AsFloat(), key.At(1).AsFloat(), *ease};
}

template <class T>
bool InOrderOfTime(const std::vector<T>& items) {
    // Equal times pass: two such keys make a value jump, and two such events fire in the order of
    // the file.
    return std::is_sorted(items.begin(), items.end(), [](const T& a, const T& b) { return a.time < b.time; });
}

SkeletonAnimation::Track ReadTrack(const Value& entry, const SkeletonData& data) {
    const std::string& bone = entry["bone"].AsString();
    SkeletonAnimation::Track track{IndexOf(data.bones, bone, "bone"), ReadProperty(entry["property"].AsString()), {}};
    for (const Value& key : entry["keys"].Items()) track.keys.push_back(ReadKey(key));
    // `ValueAt` reads the first key without looking whether there is one, and its search needs the
    // order.
    if (track.keys.empty() || !InOrderOfTime(track.keys)) Fail("a track of \"{}\" needs keys in order of time", bone);
    return track;
}

SkeletonAnimation ReadAnimation(const Value::Member& entry, const SkeletonData& data) {
    SkeletonAnimation animation{entry.key, entry.value["duration"].AsFloat(), {}, {}};
    // Written as a negation so that a duration that is not a number is refused as well.
    if (!(animation.duration >= kShortestDuration)) Fail("the animation \"{}\" is too short", entry.key);
    for (const Value& track : ListIn(entry.value, "tracks")) animation.tracks.push_back(ReadTrack(track, data));
    for (const Value& event : ListIn(entry.value, "events")) {
        const float time = event["time"].AsFloat();
        // Both ends are allowed. `Advance` never takes the time past the duration, so a later
        // event would never fire.
        if (time < 0 || time > animation.duration) Fail("an event lies outside the animation \"{}\"", entry.key);
        animation.events.push_back({time, event["name"].AsString(), event.Get("text", "").AsString()});
    }
    if (!InOrderOfTime(animation.events)) Fail("the events of \"{}\" are not in order of time", entry.key);
    return animation;
}

/// The box around the origin and the default skin's pictures at rest.
Rect MeasureParts(const SkeletonData& data) {
    // `Pose` has already applied the file's scale, so this box needs no further scaling, unlike
    // one given in the file.
    const auto pose = data.Pose(nullptr, 0);
    Rect bounds;
    for (size_t slot = 0; slot < data.slots.size(); ++slot) {
        const auto& part = data.skins.front().parts[slot];
        if (!part) continue;
        const Rect box = pose[data.slots[slot].bone].transform.Apply(part->box);
        bounds = bounds.Including(box.min).Including(box.max);
    }
    return bounds;
}

/// By slot, whether the animation shows it at its start or at any key of its opacity.
std::vector<bool> SlotsShownBy(const SkeletonData& data, const SkeletonAnimation& animation) {
    // The start counts even without a key there, which covers animations that leave the opacity at
    // rest.
    std::vector<float> times{0};
    for (const auto& track : animation.tracks) {
        // The keys of all bones are gathered, not just those of a slot's own bone, since an
        // ancestor's opacity can show or hide it.
        if (track.property != &BonePose::alpha) continue;
        for (const auto& key : track.keys) times.push_back(key.time);
    }
    std::ranges::sort(times);
    // `unique` drops only neighbours, hence the sort. Keys at 0 and 1 on one track and at 0 and
    // 0.5 on another leave 0, 0.5 and 1.
    times.erase(std::unique(times.begin(), times.end()), times.end());

    std::vector<bool> shown(data.slots.size(), false);
    for (const float time : times) {
        const std::vector<float> opacities = data.Opacities(&animation, time);
        for (size_t slot = 0; slot < shown.size(); ++slot) {
            if (opacities[data.slots[slot].bone] > 0) shown[slot] = true;
        }
    }
    return shown;
}

}  // namespace

std::shared_ptr<const SkeletonData> SkeletonData::Parse(std::string name, const Value& description) {
    SkeletonData data;
    data.name = std::move(name);
    data.scale = description.Get("scale", 1).AsFloat();
    for (const Value& bone : description["bones"].Items()) data.bones.push_back(ReadBone(bone, data));
    for (const Value& slot : description["slots"].Items())
        data.slots.push_back({slot["name"].AsString(), IndexOf(data.bones, slot["bone"].AsString(), "bone")});
    for (const auto& skin : MapIn(description, "skins")) data.skins.push_back(ReadSkin(skin, data));
    if (data.skins.empty()) Fail("there is no skin");
    for (const auto& animation : MapIn(description, "animations"))
        data.animations.push_back(ReadAnimation(animation, data));

    const Value* bounds = description.Find("bounds");
    // Bounds from the file are in its own units: at a scale of 0.5, a box 200 wide becomes 100.
    data.bounds =
        bounds ? Transform::From({}, 0, {data.scale, data.scale}).Apply(ReadBox(*bounds)) : MeasureParts(data);
    for (SkeletonAnimation& animation : data.animations) animation.slotsShown = SlotsShownBy(data, animation);
    return std::make_shared<const SkeletonData>(std::move(data));
}
