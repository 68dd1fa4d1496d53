#include "engine/animation/SkeletonData.h"

#include <algorithm>
#include <map>

#include "engine/core/Assets.h"
#include "engine/core/Log.h"
#include "engine/core/Value.h"
#include "engine/scene/Scene.h"

namespace {

struct SkeletonCache {
    std::map<std::string, std::shared_ptr<const SkeletonData>, std::less<>> byName;
};

std::string FileOf(std::string_view name) {
    return fmt::format("skeletons/{}.json", name);
}

/// The file's own members laid over those of the rig it names.
Value ReadDescription(std::string_view name) {
    Value own = Value::FromJson(Assets::Read(FileOf(name)));
    if (!own.Has("rig")) return own;
    Value rig = Value::FromJson(Assets::Read(FileOf("rigs/" + own["rig"].AsString())));
    rig.Merge(own);
    return rig;
}

template <class T>
const T* FindNamed(const std::vector<T>& items, std::string_view name) {
    const auto found = std::find_if(items.begin(), items.end(), [&](const T& item) { return item.name == name; });
    return found == items.end() ? nullptr : &*found;
}

void ApplyTrack(BonePose& pose, float BonePose::*property, float value) {
    if (property == &BonePose::alpha) {
        pose.alpha = value;
    } else if (property == &BonePose::scaleX || property == &BonePose::scaleY) {
        pose.*property *= value;
    } else {
        pose.*property += value;
    }
}

}  // namespace

float SkeletonAnimation::Track::ValueAt(float time) const {
    const auto next = std::partition_point(keys.begin(), keys.end(), [&](const Key& key) { return key.time <= time; });
    if (next == keys.begin()) return next->value;
    const Key& last = *std::prev(next);
    if (next == keys.end()) return last.value;
    return Lerp(last.value, next->value, Evaluate(next->ease, (time - last.time) / (next->time - last.time)));
}

std::shared_ptr<const SkeletonData> SkeletonData::Find(std::string_view name) {
    auto& cache = Scene::Current().Service<SkeletonCache>().byName;
    if (const auto found = cache.find(name); found != cache.end()) return found->second;
    try {
        return cache.emplace(name, Parse(std::string(name), ReadDescription(name))).first->second;
    } catch (const std::runtime_error& error) {
        Fail("Cannot load {}: {}", FileOf(name), error.what());
    }
}

const SkeletonAnimation* SkeletonData::FindAnimation(std::string_view animation) const {
    return FindNamed(animations, animation);
}

const SkeletonData::Skin* SkeletonData::FindSkin(std::string_view skin) const {
    return FindNamed(skins, skin);
}

std::vector<SkeletonData::PlacedBone> SkeletonData::Pose(const SkeletonAnimation* animation, float time) const {
    std::vector<BonePose> poses;
    poses.reserve(bones.size());
    for (const Bone& bone : bones) poses.push_back(bone.rest);
    if (animation) {
        for (const auto& track : animation->tracks) ApplyTrack(poses[track.bone], track.property, track.ValueAt(time));
    }

    const PlacedBone origin{Transform::From({}, 0, {scale, scale}), 1};
    std::vector<PlacedBone> placed;
    placed.reserve(bones.size());
    for (size_t i = 0; i < bones.size(); ++i) {
        const BonePose& pose = poses[i];
        const PlacedBone parent = bones[i].parent ? placed[*bones[i].parent] : origin;
        const Transform local = Transform::From({pose.x, pose.y}, pose.rotation, {pose.scaleX, pose.scaleY});
        placed.push_back({parent.transform * local, parent.alpha * pose.alpha});
    }
    return placed;
}
