#pragma once

#include "engine/scene/Component.h"
#include "screens/features/dungeon/DungeonEntry.h"

class Button;
class Image;
class Label;

/// The way into the gold or the experience dungeon, under the table of what a kill pays at each level.
class CellDungeonGoldEXP : public Component {
public:
    using BTN_TYPE = DungeonEntry::BTN_TYPE;

    void DrawInfo(Config::TYPE_DUNGEON type);
    void OnClick(BTN_TYPE button);

protected:
    void OnCreate() override;

private:
    void DrawLevelBands();
    void DrawNextEntry();
    void StartRun(bool isAD) const;

    Ref<Label> TextLevelInfo{this, "TextLevelInfo"};
    Ref<Button> BtnFree{this, "BtnFree"};
    Ref<Label> TextFree{this, "TextFree"};
    Ref<Button> BtnAD{this, "BtnAD"};
    Ref<Label> TextAD{this, "TextAD"};
    Ref<Button> BtnTicket{this, "BtnTicket"};
    Ref<Image> ImgTicket{this, "ImgTicket"};
    Ref<Label> TextTicketCount{this, "TextTicketCount"};
    Config::TYPE_DUNGEON _type = Config::TYPE_DUNGEON::NONE;
    // The row of the player's level band.
    int _floor = 0;
    int _stage = 0;
};
