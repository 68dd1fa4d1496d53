/*
 * Fills a popup with an icon, two texts and a list of items, all handed in by the caller; the
 * confirm button just hides it and sends nothing.
 */
#include "screens/features/ranking/PopupRankingReward.h"

#include "engine/render/Image.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "framework/ConfigAsset.h"
#include "screens/features/dungeon/CellDungeonItem.h"

REGISTER_SCREEN(PopupRankingReward, "UI/Popup/PopupRankingReward");

void PopupRankingReward::OnCreate() {
    UIBase::OnCreate();
    BtnConfirm->OnClick(this, [this] { Hide(); });
}

void PopupRankingReward::Show(const std::string& title, const std::string& description, const std::string& iconName,
                              float iconScale, const std::vector<Game::Model::ItemInfo>& items) {
    Icon->SetSprite(Config::GetUIImage(iconName));
    // Set on every call, since a scale left from an earlier announcement would otherwise carry
    // over to this icon.
    Icon->GetNode().SetScale(iconScale);
    TextTitle->SetText(title);
    TextDesc->SetText(description);
    _cellItems.Draw(items, [](CellDungeonItem& cell, const auto& item) {
        cell.DrawInfo(item, /*isFirst=*/false, /*isBonus=*/false);
    });
}
