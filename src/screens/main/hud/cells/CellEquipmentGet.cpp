/*
 * Draws one drop notice and runs its time on screen. DrawInfo fills it and puts it at the
 * entrance, SequenceAction(true) slides it in, holds it and fades it, and MoveUp lifts it for a
 * newer one. IsPlay is set by DrawInfo and cleared when the sequence completes.
 */
#include "screens/main/hud/cells/CellEquipmentGet.h"

#include "engine/core/Format.h"
#include "engine/render/CanvasGroup.h"
#include "engine/render/Image.h"
#include "engine/text/Label.h"
#include "engine/tween/Tweens.h"
#include "framework/ConfigAsset.h"
#include "framework/UtilityUI.h"
#include "tables/Tables.h"
#include "tables/rows/ItemTables.h"

REGISTER_COMPONENT(CellEquipmentGet);

namespace {

constexpr Vec2 kEntrance{-280, -220};
constexpr float kStep = 55;
// A notice rises from -220 to -165, -110 and -55; a fourth push would reach 0, above this limit,
// and ends it instead.
constexpr float kHighest = -55;
constexpr float kSlideSeconds = 0.2f;
constexpr float kHoldSeconds = 0.5f;
constexpr float kFadeSeconds = 0.3f;

int GradeOf(const Game::Model::ItemInfo& info) {
    if (info.Type != Config::TYPE_ITEM::EQUIPMENT) return 0;
    return Zun::GetTable<Zun::Equipment>().GetData(info.Index).grade1;
}

}  // namespace

void CellEquipmentGet::DrawInfo(const Game::Model::ItemInfo& info) {
    const int grade = GradeOf(info);
    ImgBg->SetSprite(Config::GetUIImage(Format("common_Equip_Grade_0{0}", grade)));
    ImgIcon->SetSprite(UtilityUI::ItemImg(info.Type, info.Index));
    TextName->SetText(Format("{0} x {1}", UtilityUI::GetItemName(info.Type, info.Index), info.Count));
    TextName->SetColor(Config::GetColor(Format("GetGrade_{0}", grade)));

    GetNode().SetLocalPosition(kEntrance);
    // The last run faded the cell to 0, so a reused one would stay invisible without this.
    GetNode().GetOrAddComponent<CanvasGroup>().SetAlpha(1);
    IsPlay = true;
    SetActive(true);
}

void CellEquipmentGet::SequenceAction(bool isPlay) {
    // A restart drops the old sequence uncompleted; an early end completes it.
    _sequence.Kill(/*complete=*/!isPlay);
    if (!isPlay) return;
    _sequence = Sequence(this)
                    .Append(Tweens::MoveLocalX(GetNode(), 0, kSlideSeconds).SetEase(Ease::OutCubic))
                    .AppendInterval(kHoldSeconds)
                    .Append(Tweens::Fade(GetNode().GetOrAddComponent<CanvasGroup>(), 0, kFadeSeconds));
    _sequence.OnComplete([this] {
        IsPlay = false;
        SetActive(false);
    });
}

void CellEquipmentGet::MoveUp() {
    if (!IsPlay) return;
    const Vec2 raised = GetNode().LocalPosition() + Vec2{0, kStep};
    raised.y > kHighest ? SequenceAction(false) : GetNode().SetLocalPosition(raised);
}
