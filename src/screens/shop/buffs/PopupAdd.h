#pragma once

#include "framework/screens/UIBase.h"
#include "player/records/Records.h"

class CellAdd;
class Image;
class Label;

/// Offers the three timed buffs that are paid for by watching an ad.
class PopupAdd : public Zun::UIBase {
public:
    void Show() override;
    void DrawInfo();

private:
    static constexpr int kSlotCount = 3;

    void OnCreate() override;
    void WatchBlessing();
    void DrawLook(bool isBlessing);
    void DrawSlot(int slot, const AdBuffData& buff);
    void DrawBuffInfo(CellAdd& cell, const BaseBuffData& buff);
    void OnClickAdd(int slot);

    Ref<Label> TextTitle{this, "TextTitle"};
    Ref<Image> ImgBg{this, "ImgBg"};
    Ref<Node> ObjEventTop{this, "ObjEventTop"};
    Ref<Label> TextDesc{this, "TextIntro"};
    RefList<CellAdd> CellSlots{this, "CellSlot"};
    /// Own what the latest drawing, and the latest opening, subscribed to.
    Lifetime buffListeners_;
    Lifetime eventListeners_;
};
