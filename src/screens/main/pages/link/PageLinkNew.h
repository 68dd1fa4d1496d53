#pragma once

#include "framework/config/BattleEnums.h"
#include "framework/screens/CellList.h"

class Button;
class CellCharacterCard;
class CellSelectLinkSlotThumnail;
class Dropdown;
class Label;
class PageLinkNewSkillInfo;
class Toggle;

/// The link page: five presets of six link slots, and the cards of all link heroes to fill them from.
///
/// The player edits one preset while another may be the one that fights. A host puts this class on a node with the
/// fragments `LinkLineUp` and `PageLinkNewSkillInfo` below it.
class PageLinkNew : public Component {
public:
    static constexpr int kNoSlot = -1;

    /// Builds the card list and leaves the page's node inactive.
    void Init();
    /// Only one page can be the tutorial's: the bottom menu's.
    void SettingTutorial();

    /// Makes `slot` the chosen link slot and redraws.
    void DrawInfo(int slot);
    /// Lights the tab of the preset being edited.
    void DrawPresetTab();
    CellSelectLinkSlotThumnail& GetSelectLinkSlot(int slot) const;

    /// The hero in the panel; 0 is none.
    int CardIdx = 0;
    Ref<PageLinkNewSkillInfo> PageSkillInfo{this, "PageLinkNewSkillInfo"};

protected:
    void OnEnable() override;
    void OnStart() override;

private:
    void BuildCardList();
    void SettingRedDot();

    void Redraw() { DrawInfo(_selectLinkSlot); }
    void RedrawPanel();
    void DrawSlot(int slot, int cardIdx);
    void DrawApplyButton();
    void DrawList();
    void DrawRedDot() const;

    void CallbackSlot(const CellCharacterCard& card);
    void ShowHero(int cardIdx, int slot);
    void OnClickAttribute(int type);
    void PresetLink(Config::LINK_PRESET preset);
    void CallbackPresetLink();
    void OnClickApply();
    /// Waits for a running burst to end, then asks the server to apply the edited preset.
    Routine IsLink();
    void CallbackApply();

    Ref<Node> BtnApplyLink{this, "BtnApplyLink"};
    Ref<Button> BtnUnApplyLink{this, "BtnUnApplyLink"};
    Ref<Label> TextUnApplyLink{this, "TextUnApplyLink"};
    RefList<CellSelectLinkSlotThumnail> CellLinkSlots{this, "LinkSlot"};
    RefList<Toggle> TapToggles{this, "Preset"};
    Ref<Dropdown> DropAttribute{this, "DropAttribute"};
    Ref<Button> BtnAttributeInfo{this, "BtnAttributeInfo"};
    Ref<Node> ScrollList{this, "ScrollCards"};
    Zun::CellList<CellCharacterCard> _cellCharacterList{this, "CardTemplate"};

    int _selectLinkSlot = kNoSlot;
    /// 0 lists every element.
    int _filterAttribute = 0;
};
