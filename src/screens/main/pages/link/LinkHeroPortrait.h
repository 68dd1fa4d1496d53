#pragma once

#include "engine/scene/Component.h"

class Image;
class Label;
class Skeleton;

/// A link hero idling on a stage, with its name, grade and element.
class LinkHeroPortrait : public Component {
public:
    void DrawInfo(int characterIdx);

private:
    Ref<Image> ImgGrade{this, "ImgGrade"};
    Ref<Image> ImgAttribute{this, "ImgAttribute"};
    Ref<Image> ImgRays{this, "ImgRays"};
    Ref<Label> TextCharacterName{this, "TextCharacterName"};
    Ref<Skeleton> SpineCharacter{this, "SpineCharacter"};
    int shownIdx_ = 0;
};
