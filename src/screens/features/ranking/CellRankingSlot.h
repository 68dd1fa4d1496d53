#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Component.h"
#include "player/records/RankingListData.h"

class Image;
class Label;
class Slider;

/// One player on a ranking board.
class CellRankingSlot : public Component {
public:
    /// Leaves the row saying that the player is unranked.
    void ResetInfo();
    void DrawInfo(const Game::Model::RankingListData& record, Config::TYPE_RANKING type);

private:
    static constexpr int FIRST_RANK = 1;
    int LAST_RANK() const { return ImgRanks.Count(); }

    /// A part of a score that is no number reads as 0.
    std::string GetScoreStringFromRankType(const std::string& score, Config::TYPE_RANKING type);
    static Color GetRankColorFromRankType(int rank, Config::TYPE_RANKING type);
    void DrawRank(int rank);
    void DrawDungeonHp();
    void DrawBuffs(const Game::Model::RankingListData::BuffList& buffs);

    Ref<Node> ObjRanked{this, "ObjRanked"};
    Ref<Node> ObjUnranked{this, "ObjUnranked"};
    Ref<Label> TextRank{this, "TextRank"};
    Ref<Label> TextName{this, "TextName"};
    Ref<Label> TextScore{this, "TextScore"};
    Ref<Node> RenderHighRank{this, "RenderHighRank"};
    Ref<Node> ImgBgDefault{this, "ImgBgDefault"};
    Ref<Node> ImgBgHighlight{this, "ImgBgHighlight"};
    RefList<Node> ImgRanks{this, "ImgRanks"};
    Ref<Node> ObjCombatPower{this, "ObjCombatPower"};
    Ref<Label> TextCombatPower{this, "TextCombatPower"};
    RefList<Image> ImgBuffIdxes{this, "ImgBuffIdxes"};
    Ref<Node> ObjDungeonHp{this, "ObjDungeonHp"};
    Ref<Slider> BarRemainHp{this, "BarRemainHp"};
    Ref<Label> TextRemainHp{this, "TextRemainHp"};
    Ref<Image> ImgArenaTier{this, "ImgArenaTier"};
    Ref<Node> ObjArenaRate{this, "ObjArenaRate"};
    Ref<Label> TextArenaRate{this, "TextArenaRate"};
    // The two parts of the last dungeon score.
    int _dungeonfloor = 0;
    uint64_t _dungeonRemainHp = 0;
};
