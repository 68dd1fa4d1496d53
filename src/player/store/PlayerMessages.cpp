/*
 * Stores the mail, the current notice and the chat bans. Posts are found by index and bans by
 * nickname; a lookup that misses gives a blank record and stores nothing. Only the notice reaches
 * into another part, to save the last version seen.
 */
#include "player/store/PlayerMessages.h"

#include "framework/Extensions.h"
#include "player/UserDataSystem.h"

UserDataSystem& PlayerMessages::Whole() {
    return static_cast<UserDataSystem&>(*this);
}

std::shared_ptr<UserPostListData> PlayerMessages::GetUserPost(int idx) const {
    return OrBlank(FindByKey(UserPost, &UserPostListData::Index, idx));
}

std::shared_ptr<UserPostListData> PlayerMessages::AddUserPost(int idx) {
    return FindOrAdd(UserPost, &UserPostListData::Index, idx);
}

void PlayerMessages::SetUserPost(int idx, std::string title, DateTime createDate, DateTime deleteDate, bool isReceive,
                                 std::vector<ItemInfo> reward) {
    *AddUserPost(idx) = {idx, std::move(title), std::move(reward), createDate, deleteDate, isReceive};
}

// Matches by address, so `mailData` has to be the listed record itself and not a copy. Erasing may
// free it, so the caller must not use the reference afterwards.
void PlayerMessages::SetDeleteUserPost(const UserPostListData& mailData) {
    if (mailData.IsReceive)
        std::erase_if(UserPost, [target = &mailData](const auto& post) { return post.get() == target; });
}

int PlayerMessages::GetMailUserPostCount(bool isReceive) const {
    return static_cast<int>(std::ranges::count(UserPost, isReceive, &UserPostListData::IsReceive));
}

void PlayerMessages::SetNoticeInfo(int version, std::string notice) {
    UserNotice = {version, std::move(notice)};
    // The saved version only rises: with 7 stored, 5 or 7 saves nothing, and 8 is set first and
    // then saved.
    if (Whole().PlayUserData.LastNoticeVersion.Get() >= version) return;
    Whole().PlayUserData.LastNoticeVersion.Set(version);
    Whole().SavePlayUserData();
}

std::shared_ptr<UserChatBan> PlayerMessages::GetUserChatBan(const std::string& userName) const {
    return OrBlank(Extensions::GetValueOrDefault(UserChatBanList, userName));
}

// For an unknown name the blank record is named and becomes the entry; a known one is put back
// unchanged.
std::shared_ptr<UserChatBan> PlayerMessages::AddUserChatBan(const std::string& userName) {
    const auto ban = GetUserChatBan(userName);
    ban->Name = userName;
    return UserChatBanList[userName] = ban;
}

void PlayerMessages::SetUserChatBan(int userIdx, const std::string& name) {
    AddUserChatBan(name)->UserIDX = userIdx;
}

void PlayerMessages::RemoveUserChatBan(const std::string& userName) {
    UserChatBanList.erase(userName);
}
