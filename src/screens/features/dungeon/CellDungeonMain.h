/*
 * Declares the row that DrawInfo fills for one kind of dungeon; the button handlers set in
 * OnCreate then act on the kind it stored.
 */
#pragma once

#include "screens/features/dungeon/SeasonCountdown.h"

class Button;
class Image;
class Label;

/// One row of the battle page: a kind of dungeon, or the arena.
class CellDungeonMain : public Component {
public:
    void DrawInfo(Config::TYPE_DUNGEON type);

protected:
    void OnCreate() override;

private:
    void DrawPrice();
    void OpenInfo() const;
    void OpenFloors() const;

    Ref<Image> ImgThumbnail{this, "ImgThumbnail"};
    Ref<Button> BtnInfo{this, "BtnInfo"};
    Ref<Label> TextFloor{this, "TextFloor"};
    Ref<Label> TextTitle{this, "TextTitle"};
    Ref<Label> TextDesc{this, "TextDesc"};
    Ref<Button> BtnDungeon{this, "BtnDungeon"};
    Ref<Label> TextPrice{this, "TextPrice"};
    Ref<Button> BtnPVP{this, "BtnPVP"};
    Ref<Image> ImgDungeon{this, "ImgDungeon"};
    SeasonCountdown season_{this, "TextRemainTime"};
    // Stays NONE until the first DrawInfo. OpenInfo matches no popup for NONE, so it does nothing
    // until then.
    Config::TYPE_DUNGEON _type = Config::TYPE_DUNGEON::NONE;
};
