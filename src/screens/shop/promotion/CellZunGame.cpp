/*
 * Draws one promoted game and hands a tap on it, with the row last drawn, to the callback.
 */
#include "screens/shop/promotion/CellZunGame.h"

#include "engine/core/Format.h"
#include "engine/render/Image.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "framework/ConfigAsset.h"
#include "framework/LocalizeExtention.h"
#include "framework/UtilityUI.h"

REGISTER_COMPONENT(CellZunGame);

void CellZunGame::OnCreate() {
    // SetCallback must have run before the first tap, as calling an empty std::function throws.
    BtnCell->OnClick(this, [this] { callback(*this, data); });
}

void CellZunGame::DrawInfo(const Zun::InsideMarketingData& row, bool isReceived) {
    data = row;
    IsReceived = isReceived;
    ImgAppIcon->SetSprite(Config::GetUIImage(row.res_img));
    // One resource name serves icon and texts: "abc" looks up "abc_name" and "abc_desc".
    TextName->SetText(Zun::GetString(row.res_img + "_name"));
    TextDesc->SetText(Zun::GetString(row.res_img + "_desc"));
    ObjPrice->SetActive(!isReceived);
    if (isReceived) return;
    ImgPrice->SetSprite(UtilityUI::ItemImg(static_cast<Config::TYPE_ITEM>(row.type), row.idx));
    TextPrice->SetText(Format("X{0}", row.cnt));
}

void CellZunGame::SetCallback(std::function<void(CellZunGame&, const Zun::InsideMarketingData&)> action) {
    callback = std::move(action);
}
