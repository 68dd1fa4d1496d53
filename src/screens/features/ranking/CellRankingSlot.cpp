/*
 * Draws one ranking record into a row, showing different parts for each kind of board. DrawInfo
 * fills what the boards share, then switches the dungeon, arena and combat power parts on or off.
 * A dungeon score is taken apart while its text is made, and the two numbers wait in fields for
 * DrawDungeonHp. ResetInfo puts the row into its unranked state instead.
 */
#include "screens/features/ranking/CellRankingSlot.h"

#include "battle/formulas/BattleRelated.h"
#include "engine/core/Format.h"
#include "engine/core/Strings.h"
#include "engine/render/Image.h"
#include "engine/text/Label.h"
#include "engine/ui/Slider.h"
#include "framework/Utility.h"
#include "framework/UtilityUI.h"
#include "screens/features/arena/League.h"
#include "tables/Tables.h"
#include "tables/rows/StageTables.h"

REGISTER_COMPONENT(CellRankingSlot);

using Config::TYPE_RANKING;

namespace {

/// Hours start again each day, so a longer time needs its days to read in the order of the board.
std::string PlayTimeText(int seconds) {
    // 86399 seconds still read as hours, minutes and seconds; from 86400 on the text has days,
    // hours and minutes.
    constexpr int kDay = 24 * 60 * 60;
    return UtilityUI::GetTimeStringFormattingByLocalize(
        seconds, seconds < kDay ? Config::TimeOfDay::H_M_S : Config::TimeOfDay::D_H_M);
}

}  // namespace

void CellRankingSlot::ResetInfo() {
    ObjRanked->SetActive(false);
    ObjUnranked->SetActive(true);
    // Rank 0 lies below FIRST_RANK, so every medal goes dark and the default background shows.
    DrawRank(0);
}

void CellRankingSlot::DrawInfo(const Game::Model::RankingListData& record, TYPE_RANKING type) {
    ObjRanked->SetActive(true);
    ObjUnranked->SetActive(false);
    DrawRank(record.Rank);
    TextName->SetText(record.Name);
    TextName->SetColor(GetRankColorFromRankType(record.Rank, type));
    // Must run before DrawDungeonHp, which reads the floor and the remaining HP that this call
    // stores.
    TextScore->SetText(GetScoreStringFromRankType(record.Score, type));
    TextCombatPower->SetText(Zun::Utility::NumberUnitAdd(record.Power));
    DrawBuffs(record.Buffs);

    const bool isDungeon = type == TYPE_RANKING::DUNGEON;
    const bool isArena = type == TYPE_RANKING::PVP;
    ObjDungeonHp->SetActive(isDungeon);
    ImgArenaTier->SetActive(isArena);
    ObjArenaRate->SetActive(isArena);
    ObjCombatPower->SetActive(!isDungeon && !isArena);
    // An arena score is the league's index, which its badge stands for.
    TextScore->SetActive(!isArena);
    if (isDungeon) DrawDungeonHp();
    if (!isArena) return;
    // The index counts from 0 and the icons from 1. With a Top of 5, score 2 takes icon 3, and
    // score 7 is held to 4 and takes icon 5. A score that is no number takes icon 1.
    ImgArenaTier->SetSprite(League::Icon(std::min(Strings::ToInt(record.Score).value_or(0), League::Top() - 1) + 1));
    TextArenaRate->SetText(Format("{0} W  {1} L", record.WinCount, record.LoseCount));
}

std::string CellRankingSlot::GetScoreStringFromRankType(const std::string& score, TYPE_RANKING type) {
    if (type == TYPE_RANKING::PLAYTIME) return PlayTimeText(Strings::ToInt(score).value_or(0));
    if (type != TYPE_RANKING::DUNGEON) return score;
    // "12-3400" becomes floor 12 with 3400 HP left, and only the 12 is returned as the score text.
    // Without a second part the HP is 0.
    const std::vector<std::string> parts = Strings::Split(score, '-');
    _dungeonfloor = Strings::ToInt(parts.front()).value_or(0);
    _dungeonRemainHp = parts.size() > 1 ? Strings::ToUInt64(parts[1]).value_or(0) : 0;
    return FormatValue(_dungeonfloor);
}

Color CellRankingSlot::GetRankColorFromRankType(int rank, TYPE_RANKING type) {
    return type == TYPE_RANKING::STAGE ? UtilityUI::GetRankColor(rank) : Color::White();
}

void CellRankingSlot::DrawRank(int rank) {
    // There are as many medal places as ImgRanks has images, so adding an image extends the medals
    // by one rank.
    const bool hasMedal = rank >= FIRST_RANK && rank <= LAST_RANK();
    RenderHighRank->SetActive(hasMedal);
    for (int place = FIRST_RANK; place <= LAST_RANK(); ++place) ImgRanks[place - 1]->SetActive(place == rank);
    TextRank->SetActive(!hasMedal);
    TextRank->SetText(FormatValue(rank));
    ImgBgHighlight->SetActive(hasMedal);
    ImgBgDefault->SetActive(!hasMedal);
}

void CellRankingSlot::DrawDungeonHp() {
    const int hpLevel = Zun::GetTable<Zun::Dungeon>().GetData({_dungeonfloor, 0}).object_hp_lv;
    TextRemainHp->SetText(FormatValue(_dungeonRemainHp, "#,##0"));
    // The full length of the bar is the HP stat at the level that the table gives for this floor,
    // so the fill shows what is left of it.
    BarRemainHp->SetRange(0, static_cast<float>(BattleRelated::StatValue(Config::TYPE_STAT_BASE::HP, hpLevel)));
    BarRemainHp->SetValue(static_cast<float>(_dungeonRemainHp));
}

void CellRankingSlot::DrawBuffs(const Game::Model::RankingListData::BuffList& buffs) {
    for (int i = 0; i < std::min<int>(ImgBuffIdxes.Count(), buffs.size()); ++i) {
        const Sprite icon = buffs[i] == Config::TYPE_BUFF::NONE ? Sprite() : UtilityUI::BuffImg(buffs[i]);
        // An empty Sprite tests false, so the next line makes the image invisible for a NONE buff.
        ImgBuffIdxes[i]->SetSprite(icon);
        ImgBuffIdxes[i]->SetColor(icon ? Color::White() : Config::InvisibleColor);
    }
}
