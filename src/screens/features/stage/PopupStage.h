#pragma once

#include "framework/screens/CellList.h"
#include "framework/screens/UIBase.h"

class CellStageList;
class Image;
class Label;
class ScrollView;

/// Browses the chapters, and moves the battle to any stage that has been reached.
class PopupStage : public Zun::UIBase {
public:
    /// Starts at the stage being played, where the guide points.
    void Show() override;

protected:
    void OnCreate() override;

private:
    void SettingTutorial(CellStageList& row);
    void DrawInfo();
    void DrawChapter();
    void OnClick(bool isRight);

    Ref<ScrollView> ScrollList{this, "ScrollList"};
    Zun::CellList<CellStageList> _cellItemList{this, "CellItem"};
    Ref<Button> BtnArrowLeft{this, "BtnArrowLeft"};
    Ref<Button> BtnArrowRight{this, "BtnArrowRight"};
    Ref<Image> ImgChapterBlock{this, "ImgChapterBlock"};
    Ref<Label> TextChapterNumber{this, "TextChapterNumber"};
    Ref<Label> TextRegion{this, "TextRegion"};

    int _minChapter = 0;
    int _maxChapter = 0;
    int _selectChapter = 0;
    int _selectStage = 0;
};
