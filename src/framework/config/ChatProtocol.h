#pragma once

#include <string_view>

/// What the game and its chat server agree on.
namespace ChatProtocol {

constexpr char kJoin[] = "joinchatroom";
constexpr char kLeave[] = "leavechatroom";
constexpr char kMessage[] = "chatmessage";

/// The sender names under which the server itself speaks.
constexpr char kBlockSender[] = "[BLOCK]";
constexpr char kSystemSender[] = "[SYSTEM]";
/// From `kSystemSender`: the line of the player whose index it carries was refused.
constexpr char kFiltered[] = "[FILTERING]";

/// In UTF-16 units.
constexpr int kLongestMessage = 500;
constexpr int kLongestName = 32;

/// Whether `name` would pass for one of the server's sender names: names are compared after
/// `Unicode::FoldLookalikes`, with any brackets taken for square ones.
bool IsReservedSender(std::string_view name);

}  // namespace ChatProtocol
