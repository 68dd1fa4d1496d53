/*
 * Fills in a hero's name, grade and element on each call, but reloads the animated figure only
 * when the hero changes.
 */
#include "screens/main/pages/link/LinkHeroPortrait.h"

#include "engine/animation/Skeleton.h"
#include "engine/core/Format.h"
#include "engine/render/Image.h"
#include "engine/text/Label.h"
#include "framework/ConfigAsset.h"
#include "framework/LocalizeExtention.h"
#include "framework/config/Config.h"
#include "screens/main/pages/link/LinkRules.h"
#include "tables/rows/HeroTables.h"

REGISTER_COMPONENT(LinkHeroPortrait);

void LinkHeroPortrait::DrawInfo(int characterIdx) {
    const Zun::CharacterData hero = LinkRules::Hero(characterIdx);
    // Grade 3, for example, takes the sprite "common_linkgrade_3" here and the color "grade3" for
    // the rays.
    ImgGrade->SetSprite(Config::GetUIImage(Format("common_linkgrade_{0}", hero.grade)));
    ImgAttribute->SetSprite(Config::GetUIImage(Format("common_icon_attribute_{0}", hero.attr_type)));
    ImgRays->SetColor(Config::GetColor(Format("grade{0}", hero.grade)));
    TextCharacterName->SetText(Zun::GetString(Format("str_character_{0}", characterIdx)));

    // Stores the new index and compares the old one in a single step, so redrawing the same hero
    // does not restart its idle animation.
    if (std::exchange(shownIdx_, characterIdx) == characterIdx) return;
    // Clears the previous hero's figure, which would otherwise stand under the new name until the
    // load finishes.
    SpineCharacter->SetData(std::shared_ptr<const SkeletonData>());
    SpineCharacter->Load(Format("{0}_SkeletonData", characterIdx), [this] {
        SpineCharacter->SetSkin("basic");
        SpineCharacter->Play(Config::STR_STATE.at(Config::ToInt(Config::TYPE_STATE::IDLE)), true);
    });
}
