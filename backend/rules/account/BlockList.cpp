/*
 * Blocks and unblocks names in chat and replies with the whole list after the change. The list
 * maps a name to an id, and rivals without an account share one placeholder id.
 */
#include "backend/rules/account/BlockList.h"

#include "backend/rules/battle/Rivals.h"
#include "backend/store/Store.h"

namespace Backend {
namespace {

/// The game lists a blocked player only when the id is positive, and rivals have none of their own.
constexpr int kRivalId = std::numeric_limits<int>::max();

void Block(Call& call, const std::string& name) {
    const auto player = call.store.FindByName(name, call.account.region);
    // A player found in the caller's region is accepted unless it is the caller; a name without an
    // account must belong to a rival.
    Require(player ? player->id != call.account.id : IsRivalName(name), Result::EMPTY_CHAT_BAN_USER);
    // A player is stored under the account's own name, not the text sent. An entry that exists
    // already stays as it is and makes `added` false.
    const bool added =
        call.account.blocked.emplace(player ? player->name : name, player ? player->id : kRivalId).second;
    Require(added, Result::DUPLICATION_CHAT_BAN);
}

void UpdateBlockList(Call& call) {
    using Config::TYPE_CHAT_BAN;
    const std::string& name = call.params.Text("BanUserName");
    if (call.params.Enum("Type", TYPE_CHAT_BAN::BAN, TYPE_CHAT_BAN::UNBAN) == TYPE_CHAT_BAN::BAN)
        Block(call, name);
    else
        Require(call.account.blocked.erase(name) > 0, Result::EMPTY_CHAT_BAN_USER);
    call.reply.Set("ChatBanList", DescribeBlockList(call.account));
}

const Endpoint kUpdateBlockList(Api::Named("UpdateChatBanList"), UpdateBlockList);

}  // namespace

Value DescribeBlockList(const Account& account) {
    Value list = Value::List();
    for (const auto& [name, id] : account.blocked) list.Add({{"UserIDX", id}, {"Name", name}});
    return list;
}

}  // namespace Backend
