#pragma once

#include "engine/scene/Component.h"
#include "tables/rows/HeroTables.h"

class Button;
class Image;
class Label;
namespace Game::Model {
struct UserCardData;
}

/// A hero's card in its grade frame, or a link slot that holds one, is empty or is locked.
class CellCharacterCard : public Component {
public:
    /// 0 draws an empty frame.
    void DrawInfo(int cardIdx);
    /// Makes the cell stand for link slot `slot`, with a padlock or a plus mark.
    void DrawSlotInfo(bool isLock, bool isAdd, int slot, int characterIdx);

    // A hero without an element, or without a skill in that slot, shows none whatever `isShow` says.
    void ShowAttribute(bool isShow);
    void ShowBigAttribute(bool isShow, int typeAttribute);
    void ShowSkill(bool isShow, int skillSlotIndex);
    void HideSkill();

    /// These two darken the card under their label.
    void ShowMount(bool isShow);
    void ShowNotAcquired(bool isShow);

    void ShowGradeLabel(bool isShow);
    void ShowGradeCover(bool isShow);
    void ShowGradeBg(bool isShow);
    void ShowIcon(bool isShow);
    void ShowTextLevel(bool isShow);
    void ShowCheck(bool isShow) { ImgCheck->SetActive(isShow); }
    void ShowSelect(bool isShow) { ImgSelect->SetActive(isShow); }
    void ShowCover(bool isShow) { ImgCover->SetActive(isShow); }
    void ShowRedDot(bool isShow) { ImgRedDot->SetActive(isShow); }
    void ShowCardMount(bool isShow) { TextMounting->SetActive(isShow); }
    bool IsSelect() const { return ImgSelect->ActiveInHierarchy(); }

    void EnableBtn(bool isEnabled);
    void UsableCard(bool isUsable) { IsUsableCard = isUsable; }
    void SetCallback(std::function<void(CellCharacterCard&)> listener) { _clickListener = std::move(listener); }
    Button& GetButton() const;

    int CardIdx = 0;
    /// False while the cell stands for a locked slot.
    bool IsUsableCard = true;
    int LinkSlot = 0;
    Zun::CharacterData DataCharacter;
    /// Null for an empty card.
    std::shared_ptr<Game::Model::UserCardData> DataUserCard;

protected:
    void OnCreate() override;

private:
    void DrawEmpty();
    void DrawFrame(int grade);

    Ref<Node> ImgCardBg{this, "ImgCardBg"};
    Ref<Image> ImgGradeBg{this, "ImgGradeBg"};
    Ref<Image> ImgBigAttribute{this, "ImgBigAttribute"};
    Ref<Image> ImgCard{this, "ImgCard"};
    Ref<Image> ImgGradeLabel{this, "ImgGradeLabel"};
    Ref<Label> TextLevel{this, "TextLevel"};
    Ref<Node> ImgCheck{this, "ImgCheck"};
    Ref<Node> ImgSelect{this, "ImgSelect"};
    Ref<Image> ImgAttribute{this, "ImgAttribute"};
    Ref<Image> ImgSkill{this, "ImgSkill"};
    Ref<Image> ImgGradeCover{this, "ImgGradeCover"};
    Ref<Node> ImgCover{this, "ImgCover"};
    Ref<Node> ImgRedDot{this, "ImgRedDot"};
    Ref<Node> TextMounting{this, "TextMounting"};
    Ref<Node> TextNotAcquired{this, "TextNotAcquired"};
    Ref<Node> ImgSlotBg{this, "ImgSlotBg"};
    Ref<Node> ImgSlotPlus{this, "ImgSlotPlus"};
    Ref<Node> ImgSlotLock{this, "ImgSlotLock"};
    std::function<void(CellCharacterCard&)> _clickListener;
};
