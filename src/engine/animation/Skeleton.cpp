/*
 * Plays a skeleton's animations and draws the resulting pose slot by slot. `Advance` moves the
 * current playback on in the animation phase and announces events and ends, while `Draw` and
 * `AskAhead` take only the animation and its time from that playback. `skin_`, `current_` and
 * `queue_` point into what `data_` holds, so they are reset whenever it changes. `Start` is the
 * one place that replaces the playback; it renews `playing_`, which tells code that is still
 * announcing to handlers that its playback is gone.
 */
#include "engine/animation/Skeleton.h"

#include <algorithm>

#include "engine/core/FrameCosts.h"
#include "engine/render/Painter.h"
#include "engine/scene/Scene.h"
#include "engine/ui/layout/LayoutElement.h"

REGISTER_COMPONENT(Skeleton);

void Skeleton::Load(std::string name, std::function<void()> onLoaded) {
    loading_.Renew();
    SkeletonData::ReadAhead(name);
    auto finish = [this, name = std::move(name), onLoaded = std::move(onLoaded), asked = Time::Frame()] {
        if (Time::Frame() == asked) return;
        const FrameCosts::Section cost("loading skeletons");
        // Ends the subscription before anything can fail, so that a file that cannot be loaded is
        // tried once and not again in every later frame.
        loading_.Renew();
        SetData(name);
        if (onLoaded) onLoaded();
    };
    Scene::Current().On(Phase::Loads).Subscribe(loading_, std::move(finish));
}

void Skeleton::SetData(std::shared_ptr<const SkeletonData> data) {
    // Must come first: the playback and the queue point into the old data, which the assignment
    // below may release.
    Clear();
    loading_.Renew();
    data_ = std::move(data);
    skin_ = data_ ? &data_->skins.front() : nullptr;
    sprites_.clear();
}

const SkeletonData& Skeleton::Data() const {
    if (!data_) Fail("{} has no skeleton data", GetNode().Describe());
    return *data_;
}

void Skeleton::SetSkin(std::string_view name) {
    const SkeletonData::Skin* skin = Data().FindSkin(name);
    if (!skin) Fail("The skeleton {} has no skin \"{}\"", data_->name, name);
    skin_ = skin;
    sprites_.clear();
}

std::string_view Skeleton::SkinName() const {
    return skin_ ? skin_->name : std::string_view();
}

void Skeleton::Play(std::string_view name, bool loop) {
    // The name is looked up before anything changes, so an unknown one leaves the playback and the
    // queue as they were.
    Start({&AnimationNamed(name), loop});
    queue_.clear();
}

void Skeleton::Queue(std::string_view name, bool loop) {
    // A held last pose gives way at once. While an end is being announced with others still
    // queued, the current animation is finished too, but the new one has to go behind those.
    if (!current_.animation || (current_.finished && queue_.empty())) return Play(name, loop);
    queue_.push_back({&AnimationNamed(name), loop});
}

void Skeleton::Clear() {
    Start({});
    queue_.clear();
}

std::string_view Skeleton::AnimationName() const {
    return current_.animation ? current_.animation->name : std::string_view();
}

void Skeleton::Configure(const LayoutElement& element) {
    const std::string data = element.String("data");
    const std::string skin = element.String("skin");
    const std::string animation = element.String("animation");
    const bool loop = element.Bool("loop", true);
    flipX_ = element.Bool("flip");
    SetColor(element.Tint("color"));
    if (data.empty()) return;
    // A failure keeps what was done before it: with an unknown skin the figure still appears, in
    // its default skin and at rest.
    try {
        SetData(data);
        if (!skin.empty()) SetSkin(skin);
        if (!animation.empty()) Play(animation, loop);
    } catch (const std::runtime_error& error) {
        Log::Error("{}: {}", element.where, error.what());
    }
}

void Skeleton::Draw(Painter& painter) {
    if (!data_) return;
    const std::vector<Sprite>& sprites = SkinSprites();
    const Transform placement = Placement();
    const float restingScale = RestingScale();
    const auto pose = data_->Pose(current_.animation, current_.time);
    for (size_t slot = 0; slot < sprites.size(); ++slot) {
        const auto& part = skin_->parts[slot];
        if (!part) continue;
        const SkeletonData::PlacedBone& bone = pose[data_->slots[slot].bone];
        if (bone.alpha <= 0) {
            // A part that the animation brings in later is rasterised ahead while it is hidden, so that a spell's
            // pieces are ready by the time they appear.
            if (ShowsLater(slot)) painter.AskFor(sprites[slot], part->box.Size() * restingScale, GetPaint());
            continue;
        }

        const Transform posed = placement * bone.transform;
        Paint paint = GetPaint();
        paint.color = paint.color * skin_->tint * part->color.WithAlpha(part->color.a * bone.alpha);
        painter.DrawPosed(sprites[slot], part->box, posed, restingScale, paint);
        if (fillPhase_ <= 0) continue;
        // The fill fades with the part: an opaque fill colour at phase 0.5 over a part of opacity
        // 0.8 is drawn at 0.4.
        const Color fill = fillColor_.WithAlpha(fillColor_.a * fillPhase_ * paint.color.a);
        painter.DrawPosed(sprites[slot], part->box, posed, restingScale, {fill, paint.blend, SpriteForm::Silhouette});
    }
}

void Skeleton::AskAhead(Painter& painter) {
    if (!data_) return;
    const std::vector<Sprite>& sprites = SkinSprites();
    const float restingScale = RestingScale();
    const std::vector<float> opacities = data_->Opacities(current_.animation, current_.time);
    const auto anyAnimationShows = [&](size_t slot) {
        return std::ranges::any_of(data_->animations,
                                   [slot](const SkeletonAnimation& animation) { return animation.slotsShown[slot]; });
    };
    for (size_t slot = 0; slot < sprites.size(); ++slot) {
        const auto& part = skin_->parts[slot];
        if (part && (opacities[data_->slots[slot].bone] > 0 || anyAnimationShows(slot)))
            painter.AskFor(sprites[slot], part->box.Size() * restingScale, GetPaint());
    }
}

const std::vector<Sprite>& Skeleton::SkinSprites() {
    if (sprites_.empty()) {
        // A slot without a part gets an empty sprite, so that the indices stay those of the slots.
        for (const auto& part : skin_->parts) sprites_.push_back(part ? Sprite::Find(part->sprite) : Sprite());
    }
    return sprites_;
}

bool Skeleton::ShowsLater(size_t slot) const {
    return current_.animation && !current_.finished && current_.animation->slotsShown[slot];
}

void Skeleton::OnEnable() {
    Scene::Current().On(Phase::Animation).Subscribe(WhileEnabled(), [this] { Advance(Time::Delta()); });
}

const SkeletonAnimation& Skeleton::AnimationNamed(std::string_view name) const {
    const SkeletonAnimation* animation = Data().FindAnimation(name);
    if (!animation) Fail("The skeleton {} has no animation \"{}\"", data_->name, name);
    return *animation;
}

void Skeleton::Start(Playback playback) {
    playing_.Renew();
    current_ = playback;
}

void Skeleton::Advance(float seconds) {
    const auto data = data_;  // A handler may swap the data while one of its animations is being announced.
    // One step may cross several ends. A loop of 1 second that stands at 0.9 and advances by 0.3
    // stops at 1, announces its end, starts again and spends the remaining 0.2 on the next round.
    while (current_.animation && !current_.finished) {
        const SkeletonAnimation& animation = *current_.animation;
        const float overshoot = current_.time + seconds - animation.duration;
        current_.time = std::min(current_.time + seconds, animation.duration);
        if (!FireEventsPassed() || current_.time < animation.duration) return;

        const Owner playback(playing_);
        // Set before the announcement, so that a handler that queues an animation behind the last
        // one starts it at once; the check below then ends this step.
        current_.finished = !current_.loop;
        onComplete_.Emit(animation.name);
        if (!playback.IsAlive()) return;

        seconds = std::max(overshoot, 0.f);
        if (!queue_.empty()) {
            Start(queue_.front());
            queue_.pop_front();
        } else if (current_.loop) {
            Start({&animation, true});
        }
    }
}

bool Skeleton::FireEventsPassed() {
    const Owner playback(playing_);
    const SkeletonAnimation& animation = *current_.animation;
    while (current_.nextEvent < animation.events.size() && animation.events[current_.nextEvent].time <= current_.time) {
        // The index moves on before the handler runs, because afterwards `current_` may be another
        // playback, whose index must not be touched.
        onEvent_.Emit(animation.name, animation.events[current_.nextEvent++]);
        if (!playback.IsAlive()) return false;
    }
    return true;
}

Transform Skeleton::Placement() const {
    // Only x is mirrored, so `RestingScale`, which reads the y axis, does not depend on the flip.
    const Vec2 facing{flipX_ ? -1.f : 1.f, 1};
    const Rect room = GetNode().LocalRect();
    const Rect& figure = data_->bounds;
    if (room.IsEmpty() || figure.IsEmpty()) return Transform::From({}, 0, facing);
    // The tighter side decides: a figure of 100 by 200 in a room of 240 by 280 gets min(2.4, 1.4)
    // = 1.4. The offset then brings the two centres together, mirrored or not.
    const Vec2 scale = facing * std::min(room.Width() / figure.Width(), room.Height() / figure.Height());
    return Transform::From(room.Center() - figure.Center() * scale, 0, scale);
}
