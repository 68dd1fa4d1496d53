#pragma once

#include <cstdint>
#include <string_view>

#include "engine/core/BigInt.h"
#include "engine/scene/Component.h"
#include "framework/config/Config.h"

class Button;
class Image;
class Label;
class Sprite;
namespace Game::Model {
struct ItemInfo;
}

/// Shows one stack of items wherever rewards or prices are listed. Holding it shows the item's tooltip.
///
/// The draws only add to what is shown: call `InitDraw` before each.
class CellItem : public Component {
public:
    CellItem();

    /// Back to an empty frame. The text is left as it is.
    void InitDraw();

    /// Draws a stack by its kind, and remembers it for the tooltip.
    void DrawInfo(const Game::Model::ItemInfo& itemInfo);
    void DrawInfo(Config::TYPE_ITEM type, int index, uint64_t count) { DrawItemInfo(type, index, count); }
    void DrawInfo(Config::TYPE_ITEM type, int index, const BigInt& count) { DrawItemInfo(type, index, count); }
    void DrawItemInfo(Config::TYPE_ITEM type, int index, const BigInt& count);

    // These leave the remembered stack alone.
    /// An icon with a caption in place of the count.
    void DrawInfo(Config::TYPE_ITEM type, int index, std::string_view cellText = "");
    /// "Any piece, or hero, of this grade".
    void DrawInfo(Config::TYPE_ITEM_DEFAULT type, Config::TYPE_GRADE grade);
    void DrawItem(Config::TYPE_ITEM type, int index, const BigInt& count);
    void DrawCard(Config::TYPE_ITEM type, int index, const BigInt& count);
    void DrawEquipment(Config::TYPE_ITEM type, int index, const BigInt& count);
    void DrawBuff(Config::TYPE_BUFF type, const BigInt& count);

    void ShowBgItem(bool isShow);
    void ShowBgGrade(bool isShow);
    void ShowCellIcon(bool isShow);
    void ShowIcon(bool isShow) { ShowCellIcon(isShow); }
    void ShowCellText(bool isShow);
    void ShowIconCharacter(bool isShow);
    void ShowIconEquip(bool isShow);
    void ShowBgGradeCover(bool isShow);
    void ShowFirstClear(bool isShow) { ObjFirstClear->SetActive(isShow); }
    void ShowGrade(bool isShow);
    void ShowRandom(bool isShow) { ObjRandom->SetActive(isShow); }
    void ShowSelect(bool isShow) { ImgSelect->SetActive(isShow); }
    void ShowDisabled(bool isShow) { ImgDisabledCover->SetActive(isShow); }
    void ShowCheck(bool isShow) { ImgCheck->SetActive(isShow); }

    Button& GetButton() const;

    /// The stack last drawn. The record stays the same for the cell's life.
    const std::shared_ptr<Game::Model::ItemInfo> ItemInfo;

    Ref<Label> TextCellText{this, "TextCellText"};
    // The cell only hides these; its owner may fill and show them.
    Ref<Label> TextEquipLevel{this, "TextEquipLevel"};
    Ref<Label> TextEquipGrade{this, "TextEquipGrade"};
    Ref<Image> ImgCharacterAttribute{this, "ImgCharacterAttribute"};

protected:
    void OnStart() override;

private:
    void DrawIcon(const Sprite& icon, std::string_view text);
    void DrawGradeLabel(int grade);

    /// Fills in behind `ImgBgItem` when that is only a rim.
    Ref<Node> ImgBacking{this, "ImgBacking"};
    Ref<Image> ImgBgItem{this, "ImgBgItem"};
    Ref<Image> ImgBgGrade{this, "ImgBgGrade"};
    Ref<Image> ImgCellIcon{this, "ImgCellIcon"};
    Ref<Image> ImgIconCharacter{this, "ImgIconCharacter"};
    Ref<Image> ImgIconEquip{this, "ImgIconEquip"};
    Ref<Image> ImgBgGradeCover{this, "ImgBgGradeCover"};
    Ref<Image> ImgGradeLabel{this, "ImgGradeLabel"};
    Ref<Node> ImgCheck{this, "ImgCheck"};
    Ref<Node> ImgDisabledCover{this, "ImgDisabledCover"};
    Ref<Node> ImgSelect{this, "ImgSelect"};
    Ref<Node> ObjFirstClear{this, "ObjFirstClear"};
    Ref<Node> ObjRandom{this, "ObjRandom"};
};
