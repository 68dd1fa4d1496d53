/*
 * Fills a table that sets the hero's current level against the next one. Show takes the level from
 * PlayerGrowth, has StatTexts format the level's table row and the one after it, and writes the
 * two results side by side, line by line. Attack and HP are multiplied by the advancement tier's
 * factor first; the other four come straight from the row.
 */
#include "screens/features/hero/PopupCharacterLevelInfo.h"

#include <array>

#include "battle/formulas/BattleRelated.h"
#include "engine/core/Format.h"
#include "engine/core/Saturate.h"
#include "engine/text/Label.h"
#include "framework/GameRoot.h"
#include "framework/LocalizeExtention.h"
#include "player/UserDataPart.h"
#include "player/records/PlayerBuild.h"
#include "player/store/PlayerGrowth.h"
#include "screens/main/pages/growth/CellStatUpInfo.h"
#include "tables/rows/Define.h"
#include "tables/rows/HeroTables.h"

REGISTER_SCREEN(PopupCharacterLevelInfo, "UI/Popup/PopupCharacterLevelInfo");

namespace {

// The order ties three things together: these names, the values that StatTexts returns and the
// cells in CellStatUpInfos. A stat that moves in one has to move in all of them.
constexpr std::array kStatNames{"str_stat_atk",       "str_stat_crt_prob", "str_stat_crt_value",
                                "str_stat_atk_speed", "str_stat_hp",       "str_stat_hp_healing"};

/// `amount` times the advancement tier's factor, which `pattern` names.
uint64_t WithTier(int amount, std::string_view pattern) {
    const int tier = Config::ToInt(UserData<PlayerBuild>().AdvancementTier);
    // Tier 0 has no factor to look up and counts as 1. Tier 2 with the attack pattern reads
    // "advancement_stats_atk_2"; a factor of 3 there would turn 1,200 into 3,600.
    const uint64_t factor = tier == 0 ? 1 : Zun::Define::Count(Format(pattern, tier));
    return SaturatingMultiply(Saturate<uint64_t>(amount), factor);
}

std::array<std::string, kStatNames.size()> StatTexts(int level) {
    // Whole amounts get thousands separators, 12345 becoming "12,345". The percent format
    // multiplies by 100 itself, so a share of 0.125 shows as "12.5%".
    const auto whole = [](auto amount) { return Format("{0:#,##0}", amount); };
    const auto percent = [](float share) { return Format("{0:0.##%}", share); };
    const Zun::CharacterLevelData row = BattleRelated::CharacterLevelData(level);
    return {whole(WithTier(row.atk_increase, "advancement_stats_atk_{0}")),
            percent(row.crt_prob_increase),
            percent(row.crt_dmg_increase),
            whole(row.atk_speed_increase),
            whole(WithTier(row.hp_increase, "advancement_stats_hp_{0}")),
            whole(row.hp_healing_sec_increase)};
}

}  // namespace

void PopupCharacterLevelInfo::Show() {
    const int level = UserData<PlayerGrowth>().Level.Get();
    // At the top level only the next column is hidden. Its texts are still built, so
    // CharacterLevelData is asked for level + 1 there too.
    const bool hasNext = level < BattleRelated::MainCharacterMaxLevel();
    const auto draw = [hasNext](CellStatUpInfo& line, const char* name, const std::string& value,
                                const std::string& next) {
        line.TextName->SetText(Zun::GetString(name));
        line.TextValue->SetText(value);
        line.TextNextValue->SetText(next);
        line.ShowNextStat(hasNext);
    };

    draw(*CellLevel, "common_level1", FormatValue(level), FormatValue(level + 1));
    const auto values = StatTexts(level);
    const auto nextValues = StatTexts(level + 1);
    for (int i = 0; i < std::ssize(kStatNames); ++i) draw(*CellStatUpInfos[i], kStatNames[i], values[i], nextValues[i]);
}
