/*
 * Declares a page whose two tabs share one component: a single current tab decides which half is
 * drawn and visible, and the nodes of both halves are held throughout.
 */
#pragma once

#include <vector>

#include "framework/screens/CellList.h"

class Button;
class CellAdvancementTier;
class CellItem;
class CellLock;
class CellSkill;
class CellStat;
class HeroLevelPanel;
class Image;
class Label;
class Particles;
class Skeleton;
class Toggle;

/// The hero page: the main hero's look, equipment, skills, stats and level on one tab, the advancement tiers on the
/// other.
class PageCharacter : public Component {
public:
    // The values of the two real tabs are positions in Tabs, so they must match the order of the
    // toggles. NONE is a request or a starting state and must not be used as an index.
    enum class TYPE_TAB { NONE = -1, CHARACTER = 0, ADVANCEMENT = 1 };

    void Init();
    /// NONE redraws the tab last shown.
    void DrawInfo(TYPE_TAB tab);
    // Redraws the tier rows and the current tier above them, without changing the tab.
    void DrawAdvancementTier();

protected:
    void OnStart() override;

private:
    void SettingRedDot();
    void SettingTutorial();
    void SettingSkillTaps();
    /// A negative slot keeps the popup's own choice.
    void OpenSkillPopup(int slot);

    void DrawCharacterSpine();
    void DrawCharacterEquip();
    void DrawCharacterSkill();
    void DrawCharacterStat();
    void DrawCharacterLevel();
    void DrawCurrentTier();

    RefList<Toggle> Tabs{this, "Tab"};
    Ref<Node> ObjCharacter{this, "ObjCharacter"};
    Ref<Label> TextCombatPower{this, "TextCombatPower"};
    Ref<Particles> ParticleCombatPower{this, "ParticleCombatPower"};
    Ref<Skeleton> SpineCharacter{this, "SpineCharacter"};
    Ref<CellItem> CellItemWeapon{this, "CellItemWeapon"};
    Ref<CellItem> CellItemArmor{this, "CellItemArmor"};
    Ref<CellItem> CellItemAccessories{this, "CellItemAccessories"};
    Ref<Button> BtnSkillPopup{this, "BtnSkillPopup"};
    // Cells and locks are paired by slot, so both lists need an entry for each of the SKILL_COUNT
    // slots.
    RefList<CellSkill> CellSkills{this, "CellSkill"};
    RefList<CellLock> CellLocks{this, "CellLock"};
    Ref<Button> BtnStatDetail{this, "BtnStatDetail"};
    Zun::CellList<CellStat> _listStat{this, "CellStat"};
    Ref<HeroLevelPanel> LevelPanel{this, "HeroLevelPanel"};

    Ref<Node> ObjAdvancement{this, "ObjAdvancement"};
    Ref<Button> BtnAdvancementOption{this, "BtnAdvancementOption"};
    // One of these two shows at a time: this one when the hero has a tier, the other when the tier
    // is 0.
    Ref<Node> ObjTopInfo{this, "ObjTopInfo"};
    Ref<Node> ObjTopEmptyInfo{this, "ObjTopEmptyInfo"};
    Ref<Image> ImgIconTier{this, "ImgIconTier"};
    Ref<Label> TextTier{this, "TextTier"};
    Ref<Label> TextStat1{this, "TextStat1"};
    Ref<Label> TextStat2{this, "TextStat2"};
    Zun::CellList<CellAdvancementTier> _listAdvancementTier{this, "CellAdvancementTier"};

    // Stays NONE until the first DrawInfo and holds a real tab from then on.
    TYPE_TAB _isTab = TYPE_TAB::NONE;
};
