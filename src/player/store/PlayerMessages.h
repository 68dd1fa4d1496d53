#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/DateTime.h"
#include "player/UserDataPart.h"
#include "player/records/MessageRecords.h"

class UserDataSystem;

/// The player's mail, the notice, and the names banned from the chat.
class PlayerMessages {
public:
    RecordList<UserPostListData> UserPost;
    UserNoticeData UserNotice;
    /// By nickname.
    std::map<std::string, std::shared_ptr<UserChatBan>> UserChatBanList;

    /// Or blank.
    std::shared_ptr<UserPostListData> GetUserPost(int idx) const;
    std::shared_ptr<UserPostListData> AddUserPost(int idx);
    void SetUserPost(int idx, std::string title, DateTime createDate, DateTime deleteDate, bool isReceive,
                     std::vector<ItemInfo> reward);
    void ClearUserPostData() { UserPost.clear(); }
    void SetReceiveUserPost(UserPostListData& mailData) { mailData.IsReceive = true; }
    /// A post that has not been received stays.
    void SetDeleteUserPost(const UserPostListData& mailData);
    int GetMailUserPostCount(bool isReceive) const;

    void SetNoticeInfo(int version, std::string notice);

    /// Or blank.
    std::shared_ptr<UserChatBan> GetUserChatBan(const std::string& userName) const;
    std::shared_ptr<UserChatBan> AddUserChatBan(const std::string& userName);
    void SetUserChatBan(int userIdx, const std::string& name);
    bool IsContainUserChatBan(const std::string& userName) const { return UserChatBanList.contains(userName); }
    void RemoveUserChatBan(const std::string& userName);

protected:
    /// Only `UserDataSystem` is made of parts, so that each part can reach the others through it.
    PlayerMessages() = default;

private:
    UserDataSystem& Whole();
};
