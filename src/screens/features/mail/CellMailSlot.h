#pragma once

#include "engine/scene/Component.h"
#include "player/records/MessageRecords.h"

class Button;
class CellItem;
class Label;

/// A post of the mailbox, with the button that receives or deletes it.
class CellMailSlot : public Component {
public:
    void DrawInfo(std::shared_ptr<Game::Model::UserPostListData> post);
    /// Shows that gift box as a post. It is none of the server's posts, whose numbers may equal its item's.
    void DrawRewardBox(int itemIdx);
    /// Runs whenever the row has changed the mailbox.
    void SetDrawInfoCallback(Action callback) { _onDrawInfoCallback = std::move(callback); }

protected:
    void OnCreate() override;

private:
    void Draw();
    void SettingTutorial();
    void ReceivePost();
    void DeletePost();
    void GetRewardBox(int index, int count);
    void OnGetRewardSuccess(int index, int count);

    RefList<CellItem> CellRewards{this, "CellReward"};
    Ref<Label> TextInfo{this, "TextInfo"};
    Ref<Label> TextPeriod{this, "TextPeriod"};
    Ref<Button> BtnReceive{this, "BtnReceive"};
    Ref<Button> BtnComplete{this, "BtnComplete"};

    std::shared_ptr<Game::Model::UserPostListData> _mailData;
    bool IsRewardBox = false;
    Action _onDrawInfoCallback;
};
