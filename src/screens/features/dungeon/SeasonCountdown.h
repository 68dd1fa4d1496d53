#pragma once

#include "engine/scene/Component.h"
#include "framework/config/Config.h"

class Label;

/// A screen's line that counts a season down, and the cover (`ObjDim`) that replaces it when the season is over.
class SeasonCountdown {
public:
    SeasonCountdown(Component* holder, const char* textName) : text_(holder, textName), ObjDim(holder, "ObjDim") {}

    /// A kind without seasons shows neither.
    void Draw(Config::TYPE_DUNGEON type);

private:
    Ref<Label> text_;
    Ref<Node> ObjDim;
    Lifetime _objSeason;
};
