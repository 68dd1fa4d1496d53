/*
 * Fills two labels from the player's shop data: one lists the chances of six grades, the other
 * names the hero that the summon rules give.
 */
#include "screens/shop/odds/PopupSapphireProbabilityInfo.h"

#include "engine/core/Format.h"
#include "engine/text/Label.h"
#include "framework/Extensions.h"
#include "framework/GameRoot.h"
#include "framework/LocalizeExtention.h"
#include "framework/UtilityUI.h"
#include "player/store/PlayerShop.h"
#include "screens/shop/summon/SummonRules.h"

REGISTER_SCREEN(PopupSapphireProbabilityInfo, "UI/Popup/PopupSapphireProbabilityInfo");

namespace {

std::string ChanceOf(Config::TYPE_GRADE grade) {
    const auto& chances = UserData<PlayerShop>().UserSapphireSummon.ProbabilityList;
    return UtilityUI::GetPercentAsFloatingPoint(Extensions::GetValueOrDefault(chances, grade));
}

}  // namespace

void PopupSapphireProbabilityInfo::Show() {
    const std::optional<std::string> hero = SummonRules::SapphireHeroName();
    // Without a hero both labels keep the text they had.
    if (!hero) return;
    using enum Config::TYPE_GRADE;
    // The grades fill the placeholders by position, from UR at {0} to N at {5}, so the localised
    // text depends on this order.
    TextProbInfo->SetText(Format(Zun::GetString("sapphire_summon_prob_info"), ChanceOf(UR), ChanceOf(U), ChanceOf(SR),
                                 ChanceOf(S), ChanceOf(R), ChanceOf(N)));
    TextProbDesc->SetText(Format(Zun::GetString("sapphire_summon_detail_info"), *hero));
}
