// The trade event and its three boards.

#include "player/rules/ContentHelper.h"
#include "player/store/PlayerGoods.h"
#include "player/store/PlayerShop.h"
#include "server/ReplyEvents.h"
#include "server/endpoints/Handlers.h"
#include "server/requests/EventRequests.h"

using namespace Handlers;
using Config::TYPE_BURGERQUEEN;

namespace {

/// The player's tokens for a board, and what has been taken from it.
struct BoardState {
    TYPE_BURGERQUEEN board;
    uint64_t tokens;
    // Maps a reward's index to the number of times it was taken.
    std::map<int, int> taken;
    std::vector<int> bonuses;
};

BoardState ReadBoard(const Reply& reply, TYPE_BURGERQUEEN board) {
    // The three boards share one reply, and each key ends in the board's number. A board with the
    // value 2 reads "Count2", "RewardList2" and "BonusRewardList2".
    const auto key = [board](std::string_view name) { return fmt::format("{}{}", name, Config::ToInt(board)); };
    BoardState state{board, reply.Amount(key("Count"))};
    // If an index appears twice, the later count replaces the earlier one.
    for (const Reply& reward : reply.Maps(key("RewardList"))) state.taken[reward.Int("Index")] = reward.Int("Count");
    state.bonuses = reply.Ints(key("BonusRewardList"));
    return state;
}

// The tokens are kept among the player's goods as an ordinary item, with one item index for each
// board, while the rewards taken go to the shop data.
void ApplyBoard(const BoardState& state) {
    UserData<PlayerGoods>().RewardItem(static_cast<Config::TYPE_ITEM>(Config::EVENT_BURGERQUEEN_ITEM_TYPE),
                                       GorvaneHelpers::ContentHelper::GetBurgerQueenItemIndex(state.board),
                                       state.tokens);
    // The second argument is the number of different rewards taken, not the sum of their counts:
    // {4: 1, 7: 2} gives 2.
    UserData<PlayerShop>().SetBurgerQueenData(state.board, static_cast<int>(state.taken.size()), state.taken,
                                              state.bonuses);
}

void OnGetBurgerQueenEventInfo(const Reply& reply, const ReplyCallback& callback) {
    if (Accepted(reply)) {
        // All three boards are read before the first is applied, so the event is not left with
        // boards from two different replies if reading stops halfway.
        std::vector<BoardState> boards;
        for (const auto board : {TYPE_BURGERQUEEN::TYPE_1, TYPE_BURGERQUEEN::TYPE_2, TYPE_BURGERQUEEN::TYPE_3}) {
            boards.push_back(ReadBoard(reply, board));
        }
        for (const BoardState& state : boards) ApplyBoard(state);
    }
    callback(reply);
}

void OnRewardBurgerQueenEvent(TYPE_BURGERQUEEN board, const Reply& reply, const ReplyCallback& callback) {
    const bool drawn = Accepted(reply);
    const int rewardIndex = drawn ? reply.Int("RewardIndex") : 0;
    const auto rewards = drawn ? WithoutEmpty(ApplyGains(reply)) : std::vector<ItemInfo>();
    // Sent after a refusal too, with drawn false, index 0 and no rewards, so a listener waiting
    // for the draw gets an answer. Gains are credited before this, and listeners see the new
    // balances.
    ReplyEvents::Instance().BoardDrawn.Emit({drawn, board, rewardIndex, rewards});
    callback(reply);
}

void OnBonusRewardBurgerQueenEvent(const SharedRewards& rewardList, const Reply& reply, const ReplyCallback& callback) {
    // Fills the caller's list before the callback runs. A refusal adds nothing to it.
    if (Accepted(reply)) Append(rewardList, WithoutEmpty(ApplyGains(reply)));
    callback(reply);
}

}  // namespace

void EventRequests::SendGetBurgerQueenEventInfo(Callback callback) {
    Post(Api::Named("GetBurgerQueenEventInfo"), {}, OnGetBurgerQueenEventInfo, callback);
}

void EventRequests::SendRewardBurgerQueenEvent(TYPE_BURGERQUEEN type, Callback callback) {
    // The board is bound from the request, so the event can name it even when the draw is refused.
    Post(Api::Named("RewardBurgerQueenEvent"), {type}, std::bind_front(OnRewardBurgerQueenEvent, type), callback);
}

void EventRequests::SendBonusRewardBurgerQueenEvent(TYPE_BURGERQUEEN type, int index, SharedRewards rewardList,
                                                    Callback callback) {
    // The shared list moves into the handler, which needs it after this method has returned.
    Post(Api::Named("BonusRewardBurgerQueenEvent"), {type, index},
         std::bind_front(OnBonusRewardBurgerQueenEvent, std::move(rewardList)), callback);
}
