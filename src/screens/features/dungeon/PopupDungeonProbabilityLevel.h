/*
 * Declares the screen, the range of stages its arrows can reach and the labels it fills, one pair
 * for each step.
 */
#pragma once

#include "framework/screens/UIBase.h"

class Label;

/// The chance of each step of gear in one stage of the equipment dungeon.
class PopupDungeonProbabilityLevel : public Zun::UIBase {
public:
    void DrawInfo(int floor, int stage);
    void OnClickArrow(bool isRight);
    void ShowArrow(bool isRight, bool isShow);

protected:
    void OnCreate() override;

private:
    static constexpr int MIN_STAGE = 1;
    static constexpr int MAX_STAGE = 5;
    // DrawChances indexes TextSteps and TextProbs from 0 to MAX_STEP - 1, so the layout must
    // supply at least this many labels in both lists.
    static constexpr int MAX_STEP = 4;

    void DrawChances(int dropGroup);

    Ref<Label> TextTitle{this, "TextTitle"};
    Ref<Label> TextFloor{this, "TextFloor"};
    Ref<Label> TextStage{this, "TextStage"};
    Ref<Label> TextDropQuantity{this, "TextDropQuantity"};
    Ref<Label> TextGrade{this, "TextGrade"};
    RefList<Label> TextSteps{this, "TextSteps"};
    RefList<Label> TextProbs{this, "TextProbs"};
    Ref<Button> BtnLeftArrow{this, "BtnLeftArrow"};
    Ref<Button> BtnRightArrow{this, "BtnRightArrow"};
    int _floor = 0;
    // Stays 0, below MIN_STAGE, until the first DrawInfo.
    int _stage = 0;
};
