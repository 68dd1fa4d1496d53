#pragma once

#include <deque>

#include "framework/config/ItemEnums.h"
#include "framework/screens/CellList.h"
#include "player/badges/RedDotSystem.h"

class Button;
class CellEquipment;
class CellSoulUpgrade;
class Reply;
class ScrollView;
class Toggle;

/// The equipment page: every weapon, armour and accessory of the game, owned or not, and the souls.
class PageEquipment : public Component {
public:
    /// The first three are numbered like Config::TYPE_EQUIPMENT.
    enum class TYPE_TAB { NONE = 0, WEAPON = 1, ARMOR = 2, ACCESSORLES = 3, SOUL = 4 };

    /// One request of a batch evolution: `count` evolutions of the piece `index`.
    struct Evolution {
        int index = 0;
        int count = 0;

        bool operator==(const Evolution&) const = default;
    };

    /// Every evolution that the player's copies allow, lowest piece first, counting the copies that earlier steps make.
    static std::deque<Evolution> EquipmentEvolutionList(Config::TYPE_EQUIPMENT type);
    static RedDotSystem::TYPE_NOTI GetRedDotTabType(Config::TYPE_EQUIPMENT type);

    void Init();
    /// Has the badges follow the new pieces of the signed-in account, until its game is cleared.
    void WatchNewItems();
    /// NONE redraws the tab last shown.
    void DrawInfo(TYPE_TAB type);
    void CallbackDrawInfo() { DrawInfo(TYPE_TAB::NONE); }
    Toggle& GetTab(TYPE_TAB type) const;

protected:
    void OnStart() override;

private:
    void SettingRedDot();
    void SettingTutorial();
    void DrawEquipment();
    /// The piece's cell, where what is held of it changed while the page is open.
    void RedrawPiece(int index);
    void CallbackEquipment(const CellEquipment& cell);

    void OnClickEvolveAll();
    void MakeEquipmentEvolution();
    void SendEquipmentEvolution();
    void CallbackEquipmentEvolution(const Reply& reply);
    void FinishEvolution();

    RefList<Toggle> Tabs{this, "Tab"};
    Ref<Button> BtnAllReinforce{this, "BtnAllReinforce"};
    Ref<ScrollView> ScrollList{this, "ScrollList"};
    Ref<Node> ScrollSoul{this, "ScrollSoul"};
    Zun::CellList<CellEquipment> _cellItemList{this, "CellEquipment"};
    Zun::CellList<CellSoulUpgrade> _cellSoulList{this, "CellSoulUpgrade"};

    TYPE_TAB _typeTab = TYPE_TAB::WEAPON;
    /// The kind last shown; the soul tab leaves it alone.
    Config::TYPE_EQUIPMENT _typeEquipment = Config::TYPE_EQUIPMENT::WEAPON;
    std::deque<Evolution> _makeQueue;
    bool anyEvolved_ = false;
};
