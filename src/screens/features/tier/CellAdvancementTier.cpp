/*
 * Fills one tier's row from Define values whose keys contain the tier, and compares that tier with
 * the player's build to choose between the challenge button and the completed mark. The tier is
 * not kept: a tap reads the player's current tier again and starts the advancement battle without
 * naming one.
 */
#include "screens/features/tier/CellAdvancementTier.h"

#include "battle/controller/InGameController.h"
#include "engine/core/Format.h"
#include "engine/render/Image.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "framework/GameRoot.h"
#include "framework/LocalizeExtention.h"
#include "player/UserDataPart.h"
#include "player/records/PlayerBuild.h"
#include "player/store/PlayerGrowth.h"
#include "screens/features/dungeon/DungeonEntry.h"
#include "screens/features/tier/TierLook.h"
#include "tables/rows/Define.h"

REGISTER_COMPONENT(CellAdvancementTier);

using Config::TIER_ADVANCEMENT;
using Zun::Define;
using Zun::GetString;

namespace {

constexpr Color kLevelNotReached{0.55f, 0.55f, 0.55f, 1};

}  // namespace

void CellAdvancementTier::OnCreate() {
    BtnChallenge->OnClick(this, OnClick);
}

void CellAdvancementTier::DrawInfo(TIER_ADVANCEMENT tier) {
    const PlayerBuild& build = UserData<PlayerBuild>();
    const PlayerGrowth& growth = UserData<PlayerGrowth>();
    TextTier->SetText(TierLook::Name(tier));
    ImgIconTier->SetSprite(TierLook::Icon(tier));

    const int advisedLevel = Define::Int(Format("adva_prefer_lv{0}", tier));
    TextChallengeLevel->SetText(Format(GetString("common_adva_prefer_level"), advisedLevel));
    // A hero exactly at the advised level counts as having reached it. The colour only advises;
    // the level plays no part in enabling the button.
    TextChallengeLevel->SetColor(growth.Level.Get() < advisedLevel ? kLevelNotReached : Color::White());
    TextStat1->SetText(Format(GetString("common_atk_adva"), Define::Float(Format("advancement_stats_atk_{0}", tier))));
    TextStat2->SetText(Format(GetString("common_hp_adva"), Define::Float(Format("advancement_stats_hp_{0}", tier))));

    const bool isWon = tier <= build.AdvancementTier;
    BtnChallenge->SetActive(!isWon);
    // With tier 2 won, rows 1 and 2 hide the button, row 3 has one that works, and the rows after
    // it show one that cannot be pressed.
    BtnChallenge->SetInteractable(Config::ToInt(tier) == Config::ToInt(build.AdvancementTier) + 1);
    ObjComplete->SetActive(isWon);
}

void CellAdvancementTier::OnClick() {
    // The entry check comes first, so it runs even for a player who already has the last tier.
    if (DungeonEntry::Check() && UserData<PlayerBuild>().AdvancementTier < TIER_ADVANCEMENT::MASTER)
        InGameController::Instance().AdvancementStart();
}
