/*
 * Lets a player spend a board's item on a randomly drawn cell and collect bonuses for completed
 * cells. The handlers bound to API names near the end all reach a board through `OpenBoard`, which
 * refuses the call when no event is found and drops the boards of an earlier run. Trades raise the
 * wins stored on the board, and `Cells` sets those against the table to tell what can still be
 * drawn from what counts towards a bonus.
 */
#include "backend/rules/shop/TradeEvent.h"

#include "backend/rules/Events.h"
#include "backend/rules/Inventory.h"
#include "tables/rows/Define.h"
#include "tables/rows/EventTables.h"

namespace Backend {
namespace {

/// By board, from 1.
constexpr std::array kBoardItems{Config::EVENT_BURGERQUEEN_ITEM_IDX_1, Config::EVENT_BURGERQUEEN_ITEM_IDX_2,
                                 Config::EVENT_BURGERQUEEN_ITEM_IDX_3};
constexpr int kBoards = kBoardItems.size();

/// Each run of the event starts with fresh boards.
TradeBoard& OpenBoard(Call& call, int board) {
    const auto event = FindEvent(call, TYPE_EVENT::BURGERQUEEN);
    Require(event.has_value(), Result::NOT_SEASON_TIME);
    // The comparison also stores the new start, so `GetBoards`, which comes here once per board,
    // can clear them on its first pass only.
    if (std::exchange(call.account.tradeEvent, event->start) != event->start) call.account.tradeBoards.clear();
    return call.account.tradeBoards[board];
}

// A cell with `available` 2 is still drawn after one win and is complete from the second.
std::vector<Zun::Event_BurgerqueenData> Cells(int board, const TradeBoard& state, bool complete) {
    std::vector<Zun::Event_BurgerqueenData> cells;
    for (const Zun::Event_BurgerqueenData& cell : GetTable<Zun::Event_Burgerqueen>().DataList())
        if (cell.type == board && (ValueOr(state.wins, cell.idx) >= cell.available) == complete) cells.push_back(cell);
    return cells;
}

void GetBoards(Call& call) {
    for (int board = 1; board <= kBoards; ++board) {
        const TradeBoard& state = OpenBoard(call, board);
        Value wins = Value::List();
        for (const auto& [cell, count] : state.wins) wins.Add({{"Index", cell}, {"Count", count}});
        const std::string number = std::to_string(board);
        call.reply.Set("Count" + number, Held(call.account, TYPE_ITEM::ITEM, kBoardItems[board - 1]));
        call.reply.Set("RewardList" + number, std::move(wins));
        call.reply.Set("BonusRewardList" + number, Value::ListOf(state.bonuses));
    }
}

void Trade(Call& call) {
    const int board = call.params.Int("Type", 1, kBoards);
    TradeBoard& state = OpenBoard(call, board);
    // A copy, since the list it is drawn from is gone after this statement.
    const Zun::Event_BurgerqueenData cell = DrawOne(call.random, Cells(board, state, false));
    Spend(call, Item(kBoardItems[board - 1], Zun::Define::Count("event_burgerqueen_" + std::to_string(board))));
    ++state.wins[cell.idx];
    Give(call, {ToStack({cell.goods_type, cell.goods_idx, cell.goods_cnt})});
    call.reply.Set("RewardIndex", cell.idx);
}

void ClaimBonus(Call& call) {
    const int board = call.params.Int("Type", 1, kBoards);
    TradeBoard& state = OpenBoard(call, board);
    const auto& bonus = Require(GetTable<Zun::Event_Burgerqueen_Reward>().Find({board, call.params.Int("Index")}),
                                Result::EMPTY_RESOURCE);
    Require(std::ssize(Cells(board, state, true)) >= bonus.condition, Result::NOT_CONDITION);
    // Claims are remembered by `condition`, not by the requested index, and a second insert of the
    // same one is refused before anything is given.
    Require(state.bonuses.insert(bonus.condition).second, Result::ALREADY_REWARD);
    Give(call, {ToStack({bonus.goods_type, bonus.goods_idx, bonus.goods_cnt})});
}

const Endpoint kGetBoards(Api::Named("GetBurgerQueenEventInfo"), GetBoards);
const Endpoint kTrade(Api::Named("RewardBurgerQueenEvent"), Trade);
const Endpoint kClaimBonus(Api::Named("BonusRewardBurgerQueenEvent"), ClaimBonus);

}  // namespace

bool IsTradeItem(const Stack& stack) {
    return stack.type == TYPE_ITEM::ITEM && std::ranges::count(kBoardItems, stack.index) > 0;
}

}  // namespace Backend
