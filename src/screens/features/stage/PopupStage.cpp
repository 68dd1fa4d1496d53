#include "screens/features/stage/PopupStage.h"

#include <algorithm>

#include "engine/core/Format.h"
#include "engine/render/Image.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "framework/ConfigAsset.h"
#include "framework/GameRoot.h"
#include "framework/LocalizeExtention.h"
#include "player/store/PlayerProgress.h"
#include "screens/features/stage/CellStageList.h"
#include "tables/rows/StageTables.h"
#include "tutorial/ZunTutorialSystem.h"

REGISTER_SCREEN(PopupStage, "UI/Popup/PopupStage");

namespace {

constexpr int kFirstMap = 10011;
constexpr int kMapsPerRegion = 3;

Sprite ChapterPicture(int rid) {
    const int region = rid == kFirstMap ? 1 : (rid - kFirstMap) / kMapsPerRegion;
    return Config::GetUIImage(Format("common_stage_block_{0:D2}", region));
}

}  // namespace

void PopupStage::OnCreate() {
    UIBase::OnCreate();
    BtnArrowLeft->OnClick(this, [this] { OnClick(/*isRight=*/false); });
    BtnArrowRight->OnClick(this, [this] { OnClick(/*isRight=*/true); });
    // The tutorial points at a row before the popup first shows, so one exists from the start.
    _cellItemList.Resize(1);
    SettingTutorial(_cellItemList[0]);
}

/// The guide points at the row of the stage being played: its button leaves the hero where it is, where the first
/// row's would send a hero far on back to the first stage.
void PopupStage::SettingTutorial(CellStageList& row) {
    constexpr auto kTarget = TYPE_NAVIGATOR::POPUP_STAGE_BUTTON;
    auto& tutorial = GameRoot::Instance().TutorialSystem();
    Button& button = row.GetButton();
    // The arrow points at the row's button, since the middle of a row has nothing to tap.
    tutorial.BindWithTutorialElement(kTarget, button.GetNode(), button.PointerClick());
    tutorial.SetArrowTracker(
        kTarget,
        [this, &button] {
            return button.ActiveInHierarchy() && _selectChapter == UserData<PlayerProgress>().BattleChapter.Get();
        },
        &ScrollList->GetNode());
}

void PopupStage::Show() {
    const PlayerProgress& player = UserData<PlayerProgress>();
    _selectChapter = player.BattleChapter.Get();
    _selectStage = player.BattleStage.Get();
    DrawInfo();
    if (_selectStage < 1 || _selectStage > _cellItemList.Count()) return;
    CellStageList& played = _cellItemList[_selectStage - 1];
    SettingTutorial(played);
    ScrollList->ScrollTo(played.GetNode());
}

void PopupStage::DrawInfo() {
    const auto& stages = Zun::GetTable<Zun::BattleStage>().DataList();
    if (stages.empty()) return;
    _minChapter = stages.front().chapter;
    _maxChapter = stages.back().chapter;
    DrawChapter();

    _cellItemList.Resize(static_cast<int>(std::ranges::count(stages, _selectChapter, &Zun::BattleStageData::chapter)));
    for (int i = 0; i < _cellItemList.Count(); ++i)
        _cellItemList[i].DrawInfo(_selectChapter, i + 1, [this] { Hide(); });
    ScrollList->SetVerticalPosition(1);
}

void PopupStage::DrawChapter() {
    const auto row = Zun::GetTable<Zun::BattleStage>().GetData({_selectChapter, _selectStage});
    TextChapterNumber->SetText(FormatValue(_selectChapter));
    TextRegion->SetText(Zun::GetString(row.name));
    ImgChapterBlock->SetSprite(ChapterPicture(row.rid));
    BtnArrowLeft->SetActive(_selectChapter > _minChapter);
    BtnArrowRight->SetActive(_selectChapter < _maxChapter);
}

void PopupStage::OnClick(bool isRight) {
    _selectChapter = std::clamp(_selectChapter + (isRight ? 1 : -1), _minChapter, _maxChapter);
    DrawInfo();
}
