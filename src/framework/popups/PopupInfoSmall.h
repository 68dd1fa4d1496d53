#pragma once

#include "framework/config/ItemEnums.h"
#include "framework/screens/UIBase.h"

class CellItem;
class Label;
namespace Game::Model {
struct ItemInfo;
}

/// The tooltip that names and describes an item for as long as its button is held.
class PopupInfoSmall : public Zun::UIBase {
public:
    void Bind(const CellItem& cellItem);
    /// For the button's life. Each press shows what `itemInfo` holds by then.
    void AttachTo(const Button& button, std::shared_ptr<const Game::Model::ItemInfo> itemInfo);

    using UIBase::Show;
    void Show(const Game::Model::ItemInfo& itemInfo);
    void DrawInfo(Config::TYPE_ITEM type, int index);
    /// Whether the texts hold a title for it.
    static bool IsDisplayAble(Config::TYPE_ITEM type, int index);

private:
    void OpenOver(const Node& target, const Game::Model::ItemInfo& itemInfo);
    void KeepBubbleOnScreen();

    Ref<Node> Bubble{this, "Bubble"};
    Ref<Label> TextTitle{this, "TextTitle"};
    Ref<Label> TextDesc{this, "TextDesc"};
};
