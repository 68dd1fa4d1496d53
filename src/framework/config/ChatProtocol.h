#pragma once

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

}  // namespace ChatProtocol
