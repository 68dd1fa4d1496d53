/*
 * Offers to open a link slot, either by level or for a price. DrawInfo decides which of the two
 * applies and keeps it in _isLevelOpenAble; OnClickAdd then sends the request at once or asks for
 * confirmation first. The reply hides the popup and runs the opener's callback.
 */
#include "screens/features/link/PopupLinkSlotAdd.h"

#include "engine/core/Format.h"
#include "engine/render/Image.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "framework/LocalizeExtention.h"
#include "framework/UtilityUI.h"
#include "framework/screens/UIHelper.h"
#include "player/store/PlayerGoods.h"
#include "player/store/PlayerGrowth.h"
#include "server/requests/EquipmentRequests.h"
#include "tables/rows/Define.h"

REGISTER_SCREEN(PopupLinkSlotAdd, "UI/Popup/PopupLinkSlotAdd");

namespace {

/// `number` is from 1.
bool HasLevelForSlot(int number) {
    return UserData<PlayerGrowth>().Level.Get() >= Zun::Define::Int(Format("link_level_{0}", number));
}

// Read from the defines of link 6 whatever slot was passed in, as are the texts in DrawInfo.
ItemInfo Price() {
    return {static_cast<Config::TYPE_ITEM>(Zun::Define::Int("link_6_open_material_type")),
            Zun::Define::Int("link_6_open_material_idx"), Zun::Define::Count("link_6_open_material_count")};
}

}  // namespace

void PopupLinkSlotAdd::OnCreate() {
    UIBase::OnCreate();
    BtnAdd->OnClick(this, [this] { OnClickAdd(); });
    BtnCancel->OnClick(this, [this] { Hide(); });
}

void PopupLinkSlotAdd::DrawInfo(Config::LINK_SLOT slot, Action callback) {
    _slot = slot;
    _callback = std::move(callback);
    // The enum counts from 0 and the define keys from 1, so a slot value of 5 looks up
    // "link_level_6".
    const int number = Config::ToInt(slot) + 1;
    _isLevelOpenAble = HasLevelForSlot(number);

    const ItemInfo price = Price();
    TextDesc1->SetText(Format(Zun::GetString("common_link6_open_desc2"), Zun::Define::Int("link_level_6")));
    TextDesc2->SetText(Format(Zun::GetString("common_link6_open_desc3"), price.Count));
    ImgAddMaterial->SetSprite(UtilityUI::ItemImg(price.Type, price.Index));
    TextAddPrice->SetText(FormatValue(price.Count));
    ObjBuy->SetActive(!_isLevelOpenAble);
    ObjLevel->SetActive(_isLevelOpenAble);

    const bool canPay = UserData<PlayerGoods>().GetItemCount(price.Type, price.Index) >= price.Count;
    // The level of the slot before is required in either case. For number 6 the player needs
    // link_level_5 even to pay, and the price stops mattering once link_level_6 is reached.
    BtnAdd->SetInteractable(HasLevelForSlot(number - 1) && (_isLevelOpenAble || canPay));
}

// Only paying asks for confirmation. The choice is the one DrawInfo made, so it matches the part
// of the popup that is showing.
void PopupLinkSlotAdd::OnClickAdd() {
    if (_isLevelOpenAble) return SendOpenLink();
    UIHelper::Confirm(Zun::GetString("common_link6_open_desc5"),
                      Format(Zun::GetString("common_link6_open_desc4"), Price().Count), [this] { SendOpenLink(); });
}

void PopupLinkSlotAdd::SendOpenLink() {
    // The request names only the slot, not whether it is opened by level or by price.
    Server<EquipmentRequests>().SendUpdateUserHeroLinkData(
        _slot, ReplyCallback::Waiting(this, [this] { CallbackLinkOpen(); }));
}

void PopupLinkSlotAdd::CallbackLinkOpen() {
    Hide();
    if (_callback) _callback();
}
