#pragma once

#include <deque>
#include <map>

#include "engine/scene/Component.h"

enum class TutorialIdent {
    None,
    QuestRoot,
    QuestFirstSlot,
    CardEquipHeader,
    CardEquipRoomStat,
    CardEquipCard,
    CardEquipScroll,
    CardEquipConfirm,
    ShopBtn,
    ShopTabbar,
    ShopTabChest,
    ShopGoldChest,
    ShopCloseBtn,
    ChestPopupReceive,
    RewardReceiveBtn,
    CardEquipAuto,
    CardInfoImg,
    CardInfoUpgradeBtn,
    CardInfoCloseBtn,
    CardEquipCloseBtn,
};

/// Tags a node so that a scenario can find it.
class TutorialRegister : public Component {
public:
    void AddData(TutorialIdent ident, Node& target);

    TutorialIdent index = TutorialIdent::None;
    Handle<Node> Target;

protected:
    void OnCreate() override;
};

/// Plays scenarios, tutorials that are built as layouts, one at a time. The game's own tutorial is the table-driven
/// `ZunTutorialSystem`; nothing starts a scenario at present.
class TutorialSystem : public Component {
public:
    struct Map {
        std::string id;
        /// The template, a node from a layout with a `TutorialMap` on it.
        Handle<Node> inst;
    };

    /// The scenario waits its turn behind those that are active. An unknown key does nothing.
    void StartTutorial(std::string_view key);
    /// Starts the next scenario, or calls `OnActiveTutoEnd` when there is none.
    void EndTuto();
    bool IsActive() const { return !Active_ScenarioMap.empty(); }

    /// The first register of an ident stays.
    void AddRegister(TutorialIdent ident, TutorialRegister& entry) { registerDic.try_emplace(ident, &entry); }
    TutorialRegister* GetRegister(TutorialIdent ident) const;

    std::vector<Map> scenarioMap;
    Action OnActiveTutoEnd;

private:
    void StartFirst() const;

    std::map<TutorialIdent, Handle<TutorialRegister>> registerDic;
    std::deque<Handle<Node>> Active_ScenarioMap;
};
