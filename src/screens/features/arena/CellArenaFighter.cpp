/*
 * Fills one fighter's labels and tier icon; the power goes through `NumberUnitAdd` and the league
 * through the shared `League::Draw`.
 */
#include "screens/features/arena/CellArenaFighter.h"

#include "engine/render/Image.h"
#include "engine/text/Label.h"
#include "framework/Utility.h"
#include "screens/features/arena/League.h"

REGISTER_COMPONENT(CellArenaFighter);

void CellArenaFighter::DrawInfo(const std::string& name, uint64_t combatPower, int league) {
    TextTitle->SetText(name);
    TextPower->SetText(Zun::Utility::NumberUnitAdd(combatPower));
    League::Draw(league, *IconTier, *TextTier);
}
