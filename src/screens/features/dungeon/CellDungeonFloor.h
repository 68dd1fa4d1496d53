#pragma once

#include "screens/features/dungeon/FloorCell.h"

class Image;

/// A floor of the equipment dungeon, which unfolds into its stages. Floor N drops gear of grade N.
class CellDungeonFloor : public FloorCell {
public:
    void DrawInfo(bool isOpen, Config::TYPE_DUNGEON type, int floor, int clearStage);
    bool IsStageClear(int stage) const { return _clearStage >= stage; }
    bool IsFloorClear() const { return _clearStage == STAGE_COUNT(); }
    /// Called when the floor's heading is tapped.
    void SetCallback(std::function<void(CellDungeonFloor&)> callback) { _callback = std::move(callback); }

protected:
    void OnCreate() override;

private:
    int STAGE_COUNT() const { return BtnStage.Count(); }
    void OnClickFloor();
    void OpenProbabilities() const;

    RefList<Button> BtnStage{this, "BtnStage"};
    RefList<Label> TextStage{this, "TextStage"};
    RefList<Node> ImgStageClear{this, "ImgStageClear"};
    Ref<Image> ImgRewardGrade{this, "ImgRewardGrade"};
    int _clearStage = 0;
    std::function<void(CellDungeonFloor&)> _callback;
};
