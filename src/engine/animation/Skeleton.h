#pragma once

#include <deque>
#include <functional>

#include "engine/animation/SkeletonData.h"
#include "engine/reactive/Subject.h"
#include "engine/render/Graphic.h"
#include "engine/render/Sprite.h"

/// Shows and animates a cut-out figure, in the world or in the UI. It stands on the pivot of a node without a size;
/// on any other its bounds are fitted into the node's rectangle. Its time passes only while it is active.
///
///     <Skeleton name="Portrait" width="240" height="280" data="1_SkeletonData" skin="basic" animation="idle"/>
class Skeleton : public Graphic {
public:
    /// Loads the data and shows it from a later frame on, whether the node is active or not, then calls `onLoaded`.
    /// A newer request replaces one that has not finished.
    void Load(std::string name, std::function<void()> onLoaded = {});
    /// Shows `data` (nothing, when null) at rest in its default skin. Colours, flip and subscribers stay.
    void SetData(std::shared_ptr<const SkeletonData> data);
    void SetData(std::string_view name) { SetData(SkeletonData::Find(name)); }
    bool HasData() const { return data_ != nullptr; }
    /// Fails when there is none.
    const SkeletonData& Data() const;

    /// Fails for an unknown skin.
    void SetSkin(std::string_view name);
    /// Empty without data.
    std::string_view SkinName() const;

    /// Starts at once, dropping whatever was playing or queued. Fails for an unknown name. An animation that does not
    /// loop holds its last pose.
    void Play(std::string_view name, bool loop = false);
    /// Starts when the animations ahead of it have each reached their end.
    void Queue(std::string_view name, bool loop = false);
    /// Returns to the resting pose.
    void Clear();
    /// The animation that is playing or held; empty when there is none.
    std::string_view AnimationName() const;

    /// An animation's name and its event, exactly once each time it is passed.
    const Subject<std::string, SkeletonEvent>& OnEvent() const { return onEvent_; }
    /// An animation's name when it reaches its end, which a loop does every time round.
    const Subject<std::string>& OnComplete() const { return onComplete_; }

    bool FlipX() const { return flipX_; }
    void SetFlipX(bool flip) { flipX_ = flip; }
    /// The resting figure in the node's space, unflipped and before any fitting; empty without data.
    Rect Bounds() const { return data_ ? data_->bounds : Rect{}; }
    /// The resting figure in the node's space as it is drawn: fitted into the node's rectangle and flipped; empty
    /// without data.
    Rect DrawnBounds() const { return data_ ? Placement().Apply(data_->bounds) : Rect{}; }

    /// The silhouette is covered with the fill colour, as strongly as the phase says, from 0 to 1.
    void SetFillColor(Color color) { fillColor_ = color; }
    void SetFillPhase(float phase) { fillPhase_ = phase; }

    void Configure(const LayoutElement& element) override;
    void Draw(Painter& painter) override;
    /// The parts that its pose shows now, and those that any of its animations shows: hidden, it may come to play any.
    void AskAhead(Painter& painter) override;

protected:
    void OnEnable() override;

private:
    struct Playback {
        const SkeletonAnimation* animation = nullptr;
        bool loop = false;
        float time = 0;
        size_t nextEvent = 0;
        bool finished = false;
    };

    const SkeletonAnimation& AnimationNamed(std::string_view name) const;
    void Start(Playback playback);
    void Advance(float seconds);
    /// Returns false when a handler has replaced the animation.
    bool FireEventsPassed();
    Transform Placement() const;
    /// The scale at which the skin's parts are rasterised, whatever the pose does to them.
    float RestingScale() const { return Placement().yAxis.y * data_->scale; }
    const std::vector<Sprite>& SkinSprites();
    /// Whether the animation that is playing shows the slot at any of its keys.
    bool ShowsLater(size_t slot) const;

    std::shared_ptr<const SkeletonData> data_;
    const SkeletonData::Skin* skin_ = nullptr;
    /// The skin's sprites by slot, looked up when it is first drawn.
    std::vector<Sprite> sprites_;
    Playback current_;
    std::deque<Playback> queue_;
    /// One generation for each playback, so that a replaced one notices.
    Lifetime playing_;
    Lifetime loading_;
    Subject<std::string, SkeletonEvent> onEvent_;
    Subject<std::string> onComplete_;
    Color fillColor_;
    float fillPhase_ = 0;
    bool flipX_ = false;
};
