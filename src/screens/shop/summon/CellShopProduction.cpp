/*
 * Shows one summoned item, either at once or after a short build-up when its grade is high enough.
 * DrawInfo first puts the cell back to a quiet state, then DrawItem fills in the pictures and
 * returns the grade, which picks the way it appears. Both ways end in Appear, so the background
 * remains hidden until then.
 */
#include "screens/shop/summon/CellShopProduction.h"

#include "engine/core/Format.h"
#include "engine/render/Image.h"
#include "engine/text/Label.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/layout/LayoutElement.h"
#include "framework/ConfigAsset.h"
#include "framework/LocalizeExtention.h"
#include "framework/UtilityUI.h"
#include "framework/sound/SoundPlayer.h"
#include "tables/rows/Define.h"
#include "tables/rows/HeroTables.h"
#include "tables/rows/ItemTables.h"

REGISTER_COMPONENT(CellShopProduction);

using Config::GetUIImage;
using Config::TYPE_ITEM;

namespace {

constexpr float kGatherSeconds = 1;
constexpr float kFlashSeconds = 0.2f;

}  // namespace

void CellShopProduction::Configure(const LayoutElement& element) {
    ColorGradeU = element.Tint("highColor");
    ColorGradeUR = element.Tint("topColor");
}

void CellShopProduction::DrawInfo(const ItemInfo& item) {
    // Killed first, because callbacks of a sequence still running would switch on the effects that
    // are hidden next.
    Sequence.Kill();
    for (Node* effect :
         {ObjEffect.Get(), ParticleOnShowElement.Get(), ParticleOnStartEffect.Get(), ParticleOnFinishEffect.Get()}) {
        effect->SetActive(false);
    }
    ImgEffectCover->SetActive(false);
    ImgBg->SetActive(false);

    const int grade = DrawItem(item);
    // The test for grade > 0 keeps items without a grade out of the effect even if the table's
    // threshold is 0 or less.
    if (grade > 0 && grade >= Zun::Define::Int("summon_effect_grade")) return PlayHighGradeEffect(grade);
    Appear();
}

// Returns the grade of a card or a piece of equipment, and 0 for other types. The count is set
// first, and equipment then replaces it with its second grade.
int CellShopProduction::DrawItem(const ItemInfo& item) {
    const bool isCard = item.Type == TYPE_ITEM::CARD;
    ImgIcon->SetSprite(UtilityUI::ItemImg(item.Type, item.Index));
    TextInfo->SetActive(item.Type != TYPE_ITEM::SOUL);
    TextInfo->SetText(Format("x{0}", item.Count));
    ImgCover->SetActive(isCard);
    ImgAttribute->SetActive(false);

    int grade = 0;
    if (isCard) {
        const Zun::CharacterData hero = Zun::GetTable<Zun::Character>().GetData(item.Index);
        grade = hero.grade;
        // A hero of grade 3 gets the cover "common_grade_3_s_f", while DrawGrade gives it the
        // background "common_grade_3_s".
        ImgCover->SetSprite(GetUIImage(Format("common_grade_{0}_s_f", grade)));
        ImgAttribute->SetSprite(GetUIImage(Format("common_icon_attribute_{0}", hero.attr_type)));
        // An attr_type of 0 means no attribute, so the icon stays hidden.
        ImgAttribute->SetActive(hero.attr_type != 0);
    } else if (item.Type == TYPE_ITEM::EQUIPMENT) {
        const Zun::EquipmentData piece = Zun::GetTable<Zun::Equipment>().GetData(item.Index);
        grade = piece.grade1;
        TextInfo->SetText(Format(Zun::GetString("common_equip_grade2"), piece.grade2));
    }
    DrawGrade(grade);
    return grade;
}

void CellShopProduction::DrawGrade(int grade) {
    ImgBg->SetSprite(GetUIImage(grade > 0 ? Format("common_grade_{0}_s", grade) : "common_cash_bg2"));
    ImgGrade->SetSprite(GetUIImage(Format("common_grade_label_{0}", grade)));
    ImgGrade->SetActive(grade > 0);
}

void CellShopProduction::Appear() {
    ImgBg->SetActive(true);
    ParticleOnShowElement->SetActive(true);
}

void CellShopProduction::PlayHighGradeEffect(int grade) {
    // UR has its own colour; all other grades that reach the effect share ColorGradeU.
    const Color light = grade == Config::ToInt(Config::TYPE_GRADE::UR) ? ColorGradeUR : ColorGradeU;
    for (Graphic* graphic : ParticleApplyColors) graphic->SetColor(light);
    ParticleOnStartEffect->SetActive(true);
    // The fade of an earlier run leaves the cover transparent, so its colour is restored before it
    // is shown again.
    ImgEffectCover->SetColor(Color::White());
    Zun::PlaySound("effect_link");

    // The start effect plays for 1 second, then the white cover and the item appear together, and
    // the cover fades over 0.2 seconds to uncover the item. The lasting effects come on at about
    // 1.2 seconds.
    Sequence = ::Sequence(this)
                   .AppendInterval(kGatherSeconds)
                   .AppendCallback([this] {
                       ParticleOnStartEffect->SetActive(false);
                       ImgEffectCover->SetActive(true);
                       Appear();
                       Zun::PlaySound("effect_reward");
                   })
                   .Append(Tweens::Fade(*ImgEffectCover, 0, kFlashSeconds))
                   .OnComplete([this] {
                       ObjEffect->SetActive(true);
                       ImgEffectCover->SetActive(false);
                       ParticleOnFinishEffect->SetActive(true);
                   });
}
