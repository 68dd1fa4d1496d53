#pragma once

#include "framework/screens/UIBase.h"

class CellItem;
class CellPVPStar;
class Image;
class Label;
class Reply;

/// The outcome of an arena fight. It cannot be closed for its first two seconds.
class PopupPVPResult : public Zun::UIBase {
public:
    using UIBase::Show;
    /// `data` is the server's reply to the result.
    void Show(bool isWin, const Reply& data);

private:
    void SetClosable(bool isClosable);
    void DrawStars(int winCount);
    void DrawRewards(const std::vector<Reply>& rewards);

    Ref<Node> WinObj{this, "WinObj"};
    Ref<Node> LoseObj{this, "LoseObj"};
    Ref<Image> TierIcon{this, "TierIcon"};
    Ref<Label> TierName{this, "TierName"};
    RefList<CellPVPStar> Stars{this, "CellStar"};
    Ref<Node> ObjRewards{this, "ObjRewards"};
    RefList<CellItem> CellItems{this, "Reward"};
    Ref<Node> TouchText{this, "TouchText"};
};
