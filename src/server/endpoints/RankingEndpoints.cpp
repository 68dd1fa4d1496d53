// The rankings.

#include "framework/LoginManager.h"
#include "server/endpoints/Handlers.h"

using namespace Handlers;
using Config::TYPE_RANKING;

namespace {

void RemoveRows(TYPE_RANKING type) {
    for (auto* rows : {&UserData().RankList, &UserData().MyRankInfo, &UserData().MyPrevRankInfo}) {
        std::erase_if(*rows, [type](const auto& row) { return row->Type == type; });
    }
}

void ApplyBoard(TYPE_RANKING type, const Reply& reply) {
    for (const Reply& row : reply.Maps("RankingList")) {
        UserData().SetRanking(type, row.Int("Rank"), row.Text("Score"), row.Text("Name"),
                              row.Has("Power") ? row.Amount("Power") : 0, row.IntOrZero("WinCount"),
                              row.IntOrZero("LoseCount"));
    }
}

/// For a player without a rank, the server sends a map of one entry.
void ApplyOwnRows(TYPE_RANKING type, const Reply& reply) {
    UserDataSystem& data = UserData();
    if (const Reply row = reply.Map("MyRankingInfo"); row.Size() > Config::ONE) {
        data.SetMyRanking(type, row.Int("Rank"), row.Text("Score"), data.Name.Get(), data.CombatPower.Get(),
                          row.IntOrZero("WinCount"), row.IntOrZero("LoseCount"));
    }
    if (const Reply row = reply.Map("PrevMyRankingInfo"); row.Size() > Config::ONE) {
        data.SetPrevMyRanking(type, row.Int("Rank"), row.Text("Score"), data.Name.Get());
    }
}

/// These are only shown: nothing is credited.
void KeepSeasonRewards(TYPE_RANKING type, const Reply& reply) {
    if (!reply.IsList("ResultDatas") || (type != TYPE_RANKING::DUNGEON && type != TYPE_RANKING::PVP)) return;
    const auto list =
        type == TYPE_RANKING::PVP ? Config::TYPE_RANKING_REWARD::ARENA_RANKING : Config::TYPE_RANKING_REWARD::LAB;
    UserData().RankingRewardList[Config::ToInt(list)] = ReadItems(reply, "ResultDatas");
}

void OnGetRankingDataList(const Reply& reply, const ReplyCallback& callback) {
    const auto type = reply.Enum<TYPE_RANKING>("Type");
    RemoveRows(type);
    ApplyBoard(type, reply);
    ApplyOwnRows(type, reply);
    KeepSeasonRewards(type, reply);
    callback(reply);
}

}  // namespace

void WebNetworkManager::SendGetRankingDataList(TYPE_RANKING type, Callback callback) {
    Post("GetRankingDataList", {{"Type", type}, {"Server", LoginManager::Instance().Server}}, OnGetRankingDataList,
         callback);
}

void WebNetworkManager::SendUpdateUserRankingData(TYPE_RANKING type, int score, Callback callback) {
    Post("UpdateUserRankingData", {{"Type", type}, {"Score", score}, {"Server", LoginManager::Instance().Server}},
         ToastRefusal, callback);
}
