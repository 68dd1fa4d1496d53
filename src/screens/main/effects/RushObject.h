#pragma once

#include <string_view>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Tween.h"
#include "framework/config/Config.h"
#include "framework/pools/Poolable.h"

class Image;

/// An icon that flies across the screen. Points are in UI world units.
class RushObject : public Zun::UIPoolable {
public:
    static constexpr Zun::PoolPathAttribute kPoolPath{"RushObject", true};

    enum class PathType { Linear, CatmullRom };

    /// The steps of the present move; asking for them begins one.
    ::Sequence Sequence();
    /// Ends the move and puts the icon back in the middle.
    void ClearSequence();

    void SetLocalScale(Vec2 scale);
    void SetSize(float width, float height);
    /// Takes the size and the scale of `rect`.
    void SyncScale(const Node& rect);

    void DrawInfo(Config::TYPE_ITEM typeItem, int index);
    /// A sprite of the interface atlas.
    void DrawInfo(std::string_view key);
    void DrawInfo(Sprite sprite);
    Image& GetIconImage() const;

    void MoveTo(const Node& start, const Node& end, float duration, Ease ease, Action OnMoveCompleted);
    virtual void MoveTo(Vec2 startPos, Vec2 endPos, float duration, Ease ease, Action OnMoveCompleted);

    // These add to the present move.
    RushObject& MoveToPath(float duration, Ease ease, PathType pathType, std::vector<Vec2> points);
    RushObject& SetInterval(float seconds);
    /// Runs `OnMoveCompleted` after the last step, then ends the move.
    void SetComplete(Action OnMoveCompleted);

protected:
    void OnReset() override;
    void OnEndMove();

private:
    Ref<Image> ImgIcon{this, "ImgIcon"};
    ::Sequence _sequence;
};
