#pragma once

#include "framework/config/Config.h"
#include "framework/screens/UIBase.h"
#include "tables/rows/ItemTables.h"

class CellEquipment;
class CellLevelUpInfo;
class Image;
class Label;
class Toggle;
namespace Game::Model {
struct UserEquipmentData;
}

/// One piece of equipment: a tab to raise and wear it, and one to evolve its copies into the next piece. Arrows step
/// through the pieces of its kind.
class PopupEquipEnhancement : public Zun::UIBase {
public:
    enum class TYPE_TAB { NONE = -1, LEVEL_UP, EVOLUTION };

    /// Once, before it is first shown.
    void Init() { SettingTutorial(); }
    using UIBase::Show;
    /// `callback` runs after every reply, for the opener to redraw.
    void Show(const Zun::EquipmentData& data, Config::TYPE_EQUIPMENT typeEquipment, Action callback);

protected:
    void OnCreate() override;
    void OnEnable() override;

private:
    void SettingTutorial();
    /// The level-up tab, but the evolution tab while the guide leads to its button.
    static TYPE_TAB OpeningTab();
    Game::Model::UserEquipmentData& Owned() const;
    int ListPosition() const;
    void DrawInfo(TYPE_TAB type);
    void DrawArrow();
    void DrawRedDot();
    void OnClickArrow(bool isNext);
    void RedrawWithOpener();

    // The level-up tab, in EquipLevelUpTab.cpp
    void SettingLevelUpTab();
    void DrawLevelUpTab();
    void DrawEffects(int level, bool isMax);
    void DrawLevelUpPrice(int level, bool isMax);
    void OnClickMount();
    void OnClickLevelUp();

    // The evolution tab, in EquipEvolutionTab.cpp
    void SettingEvolutionTab();
    void DrawEvolutionTab();
    void DrawMakeCount();
    int MostEvolutions() const;
    void OnClickMakeCount(bool isAdd);
    void OnClickEvolution();
    void OnClickBatchEvolution();

    RefList<Toggle> Tabs{this, "Tab"};
    RefList<Node> ObjView{this, "ObjView"};

    Ref<Label> TextLevelUpName{this, "TextLevelUpName"};
    Ref<CellEquipment> CellLevelUpEquipment{this, "CellLevelUpEquipment"};
    Ref<Button> BtnLevelUpArrowPrev{this, "BtnLevelUpArrowPrev"};
    Ref<Button> BtnLevelUpArrowNext{this, "BtnLevelUpArrowNext"};
    Ref<CellLevelUpInfo> CellLevelUpEquipBuff{this, "CellLevelUpEquipBuff"};
    RefList<CellLevelUpInfo> CellLevelUpEffectBuffs{this, "CellLevelUpEffectBuff"};
    Ref<Button> BtnMount{this, "BtnMount"};
    Ref<Button> BtnLevelUp{this, "BtnLevelUp"};
    Ref<Image> ImgLevelUpMaterial{this, "ImgLevelUpMaterial"};
    Ref<Label> TextLevelUpPrice{this, "TextLevelUpPrice"};

    Ref<Label> TextEvolutionCurrentName{this, "TextEvolutionCurrentName"};
    Ref<CellEquipment> CellEvolutionEquipmentCurrent{this, "CellEvolutionEquipmentCurrent"};
    Ref<Label> TextCurrentEquipmetnCount{this, "TextCurrentEquipmetnCount"};
    Ref<Node> ImgEvolutionNextArrow{this, "ImgEvolutionNextArrow"};
    Ref<Label> TextEvolutionNextName{this, "TextEvolutionNextName"};
    Ref<CellEquipment> CellEvolutionEquipmentNext{this, "CellEvolutionEquipmentNext"};
    Ref<Label> TextEvolutionEquipmentCount{this, "TextEvolutionEquipmentCount"};
    Ref<Button> BtnEvolutionArrowPrev{this, "BtnEvolutionArrowPrev"};
    Ref<Button> BtnEvolutionArrowNext{this, "BtnEvolutionArrowNext"};
    Ref<Label> TextMakeCount{this, "TextMakeCount"};
    Ref<Button> BtnMinus{this, "BtnMinus"};
    Ref<Button> BtnPlus{this, "BtnPlus"};
    Ref<Button> BtnEvolution{this, "BtnEvolution"};
    Ref<Button> BtnBatchEvolution{this, "BtnBatchEvolution"};
    Ref<Node> ObjEvolutionLayerMiddle{this, "ObjEvolutionLayerMiddle"};
    Ref<Node> ObjEvolutionLayerBottom{this, "ObjEvolutionLayerBottom"};

    TYPE_TAB _typeTab = TYPE_TAB::NONE;
    Zun::EquipmentData _selectEquipmentData;
    Config::TYPE_EQUIPMENT _typeEquipment = Config::TYPE_EQUIPMENT::NONE;
    /// Every piece of the kind, in table order.
    std::vector<int> _itemIdxList;
    int _levelUpMaterialItem = 0;
    /// The copies that one evolution uses up.
    int _evolutionPrice = 0;
    /// What the piece evolves into; 0 for the best of its kind.
    int _evolutionEquipmentIdx = 0;
    int _makeCount = 0;
    Action _callBackPageEquipmentDrawInfo;
};
