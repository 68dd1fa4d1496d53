/*
 * Holds the player's mail, the latest notice and the chat bans. Mail is found by its index and
 * bans by user name. The getters hand out a blank record when nothing matches, while the `Add`
 * functions make sure that the record is stored.
 */
#include "framework/Extensions.h"
#include "player/UserDataSystem.h"

std::shared_ptr<UserPostListData> UserDataSystem::GetUserPost(int idx) const {
    return OrBlank(FindByKey(UserPost, &UserPostListData::Index, idx));
}

std::shared_ptr<UserPostListData> UserDataSystem::AddUserPost(int idx) {
    return FindOrAdd(UserPost, &UserPostListData::Index, idx);
}

// The whole record is overwritten, so mail sent again under the same index replaces the earlier
// one.
void UserDataSystem::SetUserPost(int idx, std::string title, DateTime createDate, DateTime deleteDate, bool isReceive,
                                 std::vector<ItemInfo> reward) {
    *AddUserPost(idx) = {idx, std::move(title), std::move(reward), createDate, deleteDate, isReceive};
}

// Mail is matched by address, so pass the stored record itself; a copy removes nothing. The
// reference may be dead after the call.
void UserDataSystem::SetDeleteUserPost(const UserPostListData& mailData) {
    if (mailData.IsReceive)
        std::erase_if(UserPost, [target = &mailData](const auto& post) { return post.get() == target; });
}

int UserDataSystem::GetMailUserPostCount(bool isReceive) const {
    return static_cast<int>(std::ranges::count(UserPost, isReceive, &UserPostListData::IsReceive));
}

void UserDataSystem::SetNoticeInfo(int version, std::string notice) {
    UserNotice = {version, std::move(notice)};
    // With version 7 saved, a notice of version 5 is still shown as `UserNotice`, but 7 stays and
    // nothing is written.
    if (PlayUserData.LastNoticeVersion.Get() >= version) return;
    PlayUserData.LastNoticeVersion.Set(version);
    SavePlayUserData();
}

std::shared_ptr<UserChatBan> UserDataSystem::GetUserChatBan(const std::string& userName) const {
    return OrBlank(Extensions::GetValueOrDefault(UserChatBanList, userName));
}

std::shared_ptr<UserChatBan> UserDataSystem::AddUserChatBan(const std::string& userName) {
    const auto ban = GetUserChatBan(userName);
    ban->Name = userName;
    // A ban that was already stored goes back under the same key, so its user number is kept.
    return UserChatBanList[userName] = ban;
}

void UserDataSystem::SetUserChatBan(int userIdx, const std::string& name) {
    AddUserChatBan(name)->UserIDX = userIdx;
}

void UserDataSystem::RemoveUserChatBan(const std::string& userName) {
    UserChatBanList.erase(userName);
}
