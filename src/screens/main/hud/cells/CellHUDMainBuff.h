#pragma once

#include <memory>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "player/buffs/BuffRecords.h"

class Image;
class Label;

/// The icon of a timed buff, with its strength and the minutes it has left. It shows while the buff runs.
class CellHUDMainBuff : public Component {
public:
    std::shared_ptr<Game::Model::BaseBuffData> BuffData;

    /// Follows this buff in place of the last one; null follows none.
    void DrawInfo(std::shared_ptr<Game::Model::BaseBuffData> buffData);

private:
    void OnStartBuff() { SetActive(true); }
    void OnUpdateBuff();
    void OnFinishBuff() { SetActive(false); }
    void DrawTime();

    Ref<Image> ImgIcon{this, "ImgIcon"};
    Ref<Label> TextBuffTime{this, "TextBuffTime"};
    Ref<Label> TextBuffValue{this, "TextBuffValue"};
    Lifetime following_;
};
