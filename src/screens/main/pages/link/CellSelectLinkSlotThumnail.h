#pragma once

#include "engine/scene/Component.h"

class CellCharacterCard;
class Control;

/// A link slot: a hero card under a mark that shows while the slot is the chosen one.
class CellSelectLinkSlotThumnail : public Component {
public:
    void DrawInfo(int cardIdx);
    void ShowChoice(bool isShow);
    bool IsChoice() const;
    /// Whether the mark keeps taps from the card beneath it.
    void ReChoiceNotAble(bool catchesTaps);

    Ref<CellCharacterCard> CellCard{this, "CellCard"};

private:
    Ref<Control> ImgChoice{this, "ImgChoice"};
};
