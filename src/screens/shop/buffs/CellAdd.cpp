/*
 * Fills one buff offer with its description, icon, use count and collection bonus, and switches
 * between an on and an off look. IsOn drives that switch through the subscription made in
 * OnCreate, so code that sets it need not touch the two nodes.
 */
#include "screens/shop/buffs/CellAdd.h"

#include "engine/core/Format.h"
#include "engine/render/Image.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "framework/GameRoot.h"
#include "framework/LocalizeExtention.h"
#include "framework/UtilityUI.h"
#include "player/buffs/ZunBuffSystem.h"
#include "player/events/ZunEventSystem.h"
#include "tables/rows/BuffTables.h"

REGISTER_COMPONENT(CellAdd);

void CellAdd::OnCreate() {
    IsOn.Subscribe(this, [this](bool isOn) {
        ObjOn->SetActive(isOn);
        ObjOff->SetActive(!isOn);
    });
    BtnAdd->OnClick(this, [this] {
        if (OnClickAddCallback) OnClickAddCallback();
    });
}

void CellAdd::DrawInfo(Config::TYPE_BUFF type, float value, int curUse, int maxUse) {
    const std::string desc = Zun::GetTable<Zun::BuffInfo>().GetData(Config::ToInt(type)).desc;
    TextDesc->SetText(Format(Zun::GetString(desc), GetBuffValue(type, value)));
    ImgBuffIcon->SetSprite(UtilityUI::BuffImg(type));
    // Only the use count decides here. PopupAdd sets this to false afterwards when the buff is
    // already running.
    IsOn.Set(curUse < maxUse);
    // The count goes to the label of the state just set, so a used-up offer still shows it.
    SetAddText(IsOn.Get(), Zun::GetString("str_ads_popup_btn") + Format("\n({0} / {1})", curUse, maxUse));

    const float multiplier = GameRoot::Instance().BuffSystem().GetCollectBuffValue(type) + 1;
    // Rounds down to one decimal: a collection value of 0.25 gives 1.25, then 12.5, 12 and finally
    // 1.2.
    TextBuffValueDesc->SetText(Format(Zun::GetString("common_buff_goods_value"), std::floor(multiplier * 10) / 10));
}

void CellAdd::SetAddText(bool isOn, std::string_view text) {
    (isOn ? TextOn : TextOff)->SetText(text);
}

std::string CellAdd::GetBuffValue(Config::TYPE_BUFF type, float value) {
    const auto blessing = GameRoot::Instance().EventSystem().GetEventData(Config::TYPE_EVENT::BLESSING);
    // A missing event record and an inactive event both give the plain value, without the colour
    // or the multiplier.
    if (!blessing || !blessing->IsEventActive()) return UtilityUI::AddPercent(type, value);
    return Format("<color=#e10500>{0}</color>", UtilityUI::AddPercent(type, blessing->Value * value));
}
