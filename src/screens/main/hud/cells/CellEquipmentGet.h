#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Tween.h"
#include "player/records/ItemInfo.h"

class Image;
class Label;

/// The notice of one drop. It slides in, is pushed up by later ones, and fades.
class CellEquipmentGet : public Component {
public:
    /// It is on screen.
    bool IsPlay = false;

    /// Fills it and puts it at its entrance.
    void DrawInfo(const Game::Model::ItemInfo& info);
    /// True plays it from the start; false ends it at once.
    void SequenceAction(bool isPlay);
    /// Makes room for a newer notice, or ends this one when it is the highest.
    void MoveUp();

private:
    Ref<Image> ImgBg{this, "ImgBg"};
    Ref<Image> ImgIcon{this, "ImgIcon"};
    Ref<Label> TextName{this, "TextName"};
    Sequence _sequence;
};
