/*
 * Draws a count of cards as a bar and a text. DrawSkillCost looks up the numbers for a skill's
 * next level and passes them to DrawInfo.
 */
#include "screens/main/pages/link/SpareCardBar.h"

#include "engine/render/Image.h"
#include "engine/text/Label.h"
#include "framework/ConfigAsset.h"
#include "screens/main/pages/PageText.h"
#include "screens/main/pages/link/LinkRules.h"

REGISTER_COMPONENT(SpareCardBar);

namespace {

constexpr Color kEnoughColor{0.34f, 1, 0.98f, 1};

}  // namespace

void SpareCardBar::DrawSkillCost(int characterIdx, int skillSlot) {
    DrawInfo(LinkRules::SpareCards(characterIdx), LinkRules::UpgradeCost(characterIdx, skillSlot),
             LinkRules::IsUpgradeAble(characterIdx, skillSlot));
    // Both texts replace the count that DrawInfo has just written. The ownership test comes last,
    // so blank wins over MAX.
    if (LinkRules::IsMaxLevel(characterIdx, skillSlot)) TextLevelUpExp->SetText("MAX");
    if (!LinkRules::IsOwned(characterIdx)) TextLevelUpExp->SetText("");
}

void SpareCardBar::DrawInfo(int held, int needed, bool isEnough) {
    // A need of 0 would divide by zero, so it counts as an empty share. Holding 3 of 4 fills 0.75.
    const float share = needed == 0 ? 0 : static_cast<float>(held) / static_cast<float>(needed);
    ImgLevelUpExp->SetFillAmount(isEnough ? 1 : share);
    ImgLevelUpExp->SetColor(isEnough ? kEnoughColor : Config::GetColor("red"));
    TextLevelUpExp->SetText(PageText::OutOf(held, needed));
}
