#pragma once

#include "framework/screens/CellList.h"
#include "framework/screens/UIBase.h"
#include "player/records/ItemInfo.h"

class CellDungeonItem;
class Image;
class Label;

/// Announces the reward for a season's rank or league, or for a promotion.
class PopupRankingReward : public Zun::UIBase {
public:
    using UIBase::Show;
    /// `title` and `description` are texts, not keys; `iconName` is in the UI atlas.
    void Show(const std::string& title, const std::string& description, const std::string& iconName, float iconScale,
              const std::vector<Game::Model::ItemInfo>& items);

protected:
    void OnCreate() override;

private:
    Ref<Image> Icon{this, "Icon"};
    Ref<Label> TextTitle{this, "TextTitle"};
    Ref<Label> TextDesc{this, "TextDesc"};
    Ref<Button> BtnConfirm{this, "BtnConfirm"};
    Zun::CellList<CellDungeonItem> _cellItems{this, "CellItem"};
};
