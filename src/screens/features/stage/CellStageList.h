#pragma once

#include "engine/scene/Component.h"

class Button;
class Image;
class Label;

/// A stage with its monsters' elements, its drops and the power it asks for. Its button moves the battle there.
class CellStageList : public Component {
public:
    /// `callBack` runs once the battle has restarted.
    void DrawInfo(int chapter, int stage, Action callBack);
    Button& GetButton() const;

protected:
    void OnCreate() override;

private:
    void DrawProgress();
    void OnClick();

    Ref<Label> TextStage{this, "TextStage"};
    Ref<Node> ImgBoss{this, "ImgBoss"};
    RefList<Node> ImgAttribute{this, "ImgAttribute"};
    Ref<Label> TextDropRate{this, "TextDropRate"};
    Ref<Label> TextDropRateDice{this, "TextDropRateDice"};
    Ref<Button> BtnSelectStage{this, "BtnSelectStage"};
    Ref<Node> ObjLock{this, "ObjLock"};
    Ref<Node> ObjPlaying{this, "ObjPlaying"};
    Ref<Label> TextPower{this, "TextPower"};

    int _chapter = 0;
    int _stage = 0;
    Action _callBack;
};
