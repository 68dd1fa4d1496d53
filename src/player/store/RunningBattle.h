#pragma once

#include "engine/reactive/ReactiveProperty.h"
#include "framework/config/BattleEnums.h"
#include "framework/config/ContentEnums.h"
#include "player/UserDataPart.h"
#include "player/records/DungeonRecords.h"

/// The battle under way, as the battle writes it and the HUD shows it. None of it is the account's.
class RunningBattle {
public:
    Config::TYPE_STAGE TypeStage = Config::TYPE_STAGE::NONE;
    Config::TYPE_BATTLE TypeBattle = Config::TYPE_BATTLE::NONE;
    Config::TYPE_DUNGEON TypeDungeon = Config::TYPE_DUNGEON::NONE;
    Game::Model::DungeonBattleData DungeonBattleData;
    int AdvancementPhase = 0;
    ReactiveProperty<float> BattleTimer;
    ReactiveProperty<int> UIBattleBarMax;
    ReactiveProperty<int> UIBattleBarCurrent;
    /// Layers of the boss's health bar: before the last hit, now, and as shown.
    int BossBeforeRepeatCount = 0;
    int BossCurrentRepeatCount = 0;
    int UIBossRepeatCount = 0;
    ReactiveProperty<float> UIBattleBarBossCurrent;
    ReactiveProperty<float> UIBattleBarDefenseCurrent;
    ReactiveProperty<float> UIBattleBarPVPCharacterHpCurrent;
    ReactiveProperty<float> UIBattleBarPVPCharacterLinkCurrent;
    ReactiveProperty<float> UIBattleMainCharacterHpCurrent;
    ReactiveProperty<float> UILinkBarPercent;
    /// The kills in the last kill report.
    ReactiveProperty<int> DebugDeathCount{1};

protected:
    /// Only `UserDataSystem` is made of parts.
    RunningBattle() = default;
};
