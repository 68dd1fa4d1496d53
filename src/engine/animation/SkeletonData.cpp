/*
 * Loads skeletons through a cache that belongs to the scene, and works out where an animation puts
 * the bones at a given time. `ReadAhead` starts a read on another thread, and `Find` collects it,
 * or reads on the spot when none was started; the worker only reads and parses, and the cache is
 * touched by the callers alone. For a pose, the tracks first change each bone's resting values,
 * and one pass then combines every bone with its parent, which relies on parents standing before
 * their children.
 */
#include "engine/animation/SkeletonData.h"

#include <algorithm>
#include <future>
#include <map>

#include "engine/core/Assets.h"
#include "engine/core/Log.h"
#include "engine/core/Value.h"
#include "engine/scene/DamagedFiles.h"
#include "engine/scene/Scene.h"

namespace {

// A name is in one of the two maps at most. A failed read enters neither, so the next `Find` tries
// the file again.
struct SkeletonCache {
    std::map<std::string, std::shared_ptr<const SkeletonData>, std::less<>> byName;
    /// Those being read on other threads. Declared last, so that the scene waits for them before anything goes.
    std::map<std::string, std::future<std::shared_ptr<const SkeletonData>>, std::less<>> beingRead;
};

std::string FileOf(std::string_view name) {
    return fmt::format("skeletons/{}.json", name);
}

/// A skeleton's file, or its rig's, that is missing or cannot be read.
class UnreadableFile : public std::runtime_error {
public:
    UnreadableFile(std::string file, const std::string& problem)
        : std::runtime_error(fmt::format("{}: {}", file, problem)), file(std::move(file)) {}

    std::string file;
};

Value ReadFile(const std::string& file) {
    try {
        return Value::FromJson(Assets::Read(file));
    } catch (const std::runtime_error& error) {
        throw UnreadableFile(file, error.what());
    }
}

/// The file's own members laid over those of the rig it names.
Value ReadDescription(std::string_view name) {
    Value own = ReadFile(FileOf(name));
    if (!own.Has("rig")) return own;
    // One level only: a rig named by the rig's own file is not followed.
    Value rig = ReadFile(FileOf("rigs/" + own["rig"].AsString()));
    rig.Merge(own);
    return rig;
}

/// Where the player finds it.
std::string OnDisk(const std::string& file) {
    const auto found = Assets::Find(file);
    return found ? found->string() : file;
}

/// Other threads may call it.
std::shared_ptr<const SkeletonData> ReadSkeleton(std::string name) {
    // The description is read first, since the next line moves the name away.
    const Value description = ReadDescription(name);
    return SkeletonData::Parse(std::move(name), description);
}

template <class T>
const T* FindNamed(const std::vector<T>& items, std::string_view name) {
    const auto found = std::find_if(items.begin(), items.end(), [&](const T& item) { return item.name == name; });
    return found == items.end() ? nullptr : &*found;
}

// Opacity replaces the resting value, scale multiplies it and the rest is added. A resting
// rotation of 30 with a key of 10 gives 40, and a resting scale of 0.5 with a key of 2 gives 1.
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
    // The first key later than `time`. Before the first key its value holds, and after the last
    // key that one's. Of keys at the same time the last counts, which makes a jump, and the
    // division below never meets a zero span. Linear keys (1, 0) and (2, 10) give 2.5 at 1.25.
    const auto next = std::partition_point(keys.begin(), keys.end(), [&](const Key& key) { return key.time <= time; });
    if (next == keys.begin()) return next->value;
    const Key& last = *std::prev(next);
    if (next == keys.end()) return last.value;
    return Lerp(last.value, next->value, Evaluate(next->ease, (time - last.time) / (next->time - last.time)));
}

std::shared_ptr<const SkeletonData> SkeletonData::Find(std::string_view name) {
    SkeletonCache& cache = Scene::Current().Service<SkeletonCache>();
    if (const auto found = cache.byName.find(name); found != cache.byName.end()) return found->second;
    try {
        const auto reading = cache.beingRead.find(name);
        if (reading == cache.beingRead.end())
            return cache.byName.emplace(name, ReadSkeleton(std::string(name))).first->second;
        auto read = std::move(reading->second);
        // Erased before `get`, which rethrows what failed on the other thread and can be called
        // only once; a spent future left behind would block later attempts.
        cache.beingRead.erase(reading);
        return cache.byName.emplace(name, read.get()).first->second;
    } catch (const UnreadableFile& error) {
        // This may be the rig's file rather than the skeleton's own.
        DamagedFiles::Current().Add(OnDisk(error.file));
        Fail("Cannot load {}: {}", FileOf(name), error.what());
    } catch (const std::runtime_error& error) {
        // The file is JSON, but not a skeleton's.
        DamagedFiles::Current().Add(OnDisk(FileOf(name)));
        Fail("Cannot load {}: {}", FileOf(name), error.what());
    }
}

void SkeletonData::ReadAhead(std::string_view name) {
    SkeletonCache& cache = Scene::Current().Service<SkeletonCache>();
    if (cache.byName.contains(name) || cache.beingRead.contains(name)) return;
    // The thread gets its own copy of the name, as the view may not outlive this call. A failure
    // stays in the future until `Find` asks for it.
    cache.beingRead.emplace(name, std::async(std::launch::async, ReadSkeleton, std::string(name)));
}

const SkeletonAnimation* SkeletonData::FindAnimation(std::string_view animation) const {
    return FindNamed(animations, animation);
}

const SkeletonData::Skin* SkeletonData::FindSkin(std::string_view skin) const {
    return FindNamed(skins, skin);
}

std::vector<BonePose> SkeletonData::LocalPoses(const SkeletonAnimation* animation, float time) const {
    std::vector<BonePose> poses;
    poses.reserve(bones.size());
    for (const Bone& bone : bones) poses.push_back(bone.rest);
    if (animation) {
        for (const auto& track : animation->tracks) ApplyTrack(poses[track.bone], track.property, track.ValueAt(time));
    }
    return poses;
}

std::vector<float> SkeletonData::Opacities(const SkeletonAnimation* animation, float time) const {
    const std::vector<BonePose> poses = LocalPoses(animation, time);
    std::vector<float> opacities(bones.size());
    // A bone at 0.8 under a parent at 0.5 ends at 0.4, and a hidden parent hides all below it.
    for (size_t i = 0; i < bones.size(); ++i)
        opacities[i] = (bones[i].parent ? opacities[*bones[i].parent] : 1) * poses[i].alpha;
    return opacities;
}

std::vector<SkeletonData::PlacedBone> SkeletonData::Pose(const SkeletonAnimation* animation, float time) const {
    const std::vector<BonePose> poses = LocalPoses(animation, time);
    // Bones without a parent hang from this origin, which brings the file's units to those of the
    // node.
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
