#pragma once

#include <deque>
#include <map>
#include <string>

#include "engine/reactive/Subject.h"

class Node;
class RedDotObject;

/// Every badge of the game, by kind. A single badge belongs to one item of its kind, named by an id; a global one
/// sums the kind up and stays lit while any single one is.
///
///     RedDotSystem::Instance().Create({.Type = TYPE_NOTI::QUEST_OK_REWARD, .IsGlobal = true, .Parent = &button});
///     RedDotSystem::Instance().SetActive(hasReward, TYPE_NOTI::QUEST_OK_REWARD, tab);
class RedDotSystem {
public:
    enum class TYPE_NOTI {
        NONE = 0,
        GROTH_COMPLETE_GOLD = 1,
        LINK_OPEN = 2,
        LINK_OK_LEVELUP_PORTRAIT = 3,
        LINK_OK_LEVELUP_BUTTON = 4,
        LINK_OK_LEVELUP_POPUP = 5,
        LINK_OK_SKILL_LEVELUP_PORTRAIT = 6,
        LINK_OK_SKILL_LEVELUP_BUTTON = 7,
        CHARACTER_OK_LEVELUP = 8,
        CHARACTER_OK_SKILL_LEVELUP_PORTRAIT = 9,
        CHARACTER_OK_SKILL_LEVELUP_BUTTON = 10,
        QUEST_OK_REWARD = 11,
        MAILBOX_OK_REWARD = 12,
        SHOP_OK_AD_SUMMON = 13,
        SHOP_EXIST_EVENT = 14,
        SHOP_OK_SUMMON_LV_REWARD = 15,
        EQUIPMENT_IS_NEW_WEAPON = 16,
        EQUIPMENT_IS_NEW_ARMOR = 17,
        EQUIPMENT_IS_NEW_ACCESSORLES = 18,
        INSIDEMARKETING_OK_REWARD = 19,
        CARD_EXCHANGEABLE_SKILL_PAGE_BUTTON = 20,
        CARD_EXCHANGEABLE_CHARACTER_PORTRAIT = 21,
        CARD_EXCHANGEABLE_LINK_PORTRAIT = 22,
        AROUSAL_PASSIVE_OPEN_POSSIBLE_TO_SLOT = 23,
        AROUSAL_PASSIVE_OPEN_POSSIBLE_TO_PRESET = 24,
        AROUSAL_PASSIVE_OPEN_POSSIBLE_TO_GLOBAL = 25,
    };
    /// A group of screens that redraw their badges together.
    enum class TYPE_DRAW {
        NONE = 0,
        DRAW_GROTH = 1,
        DRAW_CHARACTER = 2,
        DRAW_LINK = 3,
        DRAW_MAILBOX = 4,
        DRAW_QUEST = 5,
        DRAW_SHOP = 6,
        DRAW_EQUIPMENT = 7,
    };
    /// The sorting layer of a view; with NONE it sorts with its parent.
    enum class TYPE_SORT { NONE = 0, HUDDownEffect = 1, HUD = 2, HUDUpEffect = 3, Page = 4, Popup = 5, Top = 6 };

    using Callback = std::function<void(RedDotObject&)>;

    struct RedDotOption {
        TYPE_NOTI Type = TYPE_NOTI::NONE;
        int Id = 0;
        /// Number the badge by how many its kind has, unless it is the first.
        bool IsUpdateId = false;
        bool IsGlobal = false;
        TYPE_SORT Layer = TYPE_SORT::NONE;
        /// Without a parent the badge has no view, but still lights the global ones.
        Node* Parent = nullptr;
        /// Run on the view just before it is shown, and hidden.
        Callback ActiveCallback = {};
        Callback InActiveCallback = {};
    };

    /// The scene's registry.
    static RedDotSystem& Instance();

    /// Names the layout that views are made from, in place of "RedDotObject".
    void Init(std::string objRedDot) { _objRedDot = std::move(objRedDot); }

    /// Adds a dark badge and returns its id. Global badges of one kind under one parent share a view.
    int Create(const RedDotOption& option);
    /// A single badge.
    void Create(TYPE_NOTI type, Node& parent, TYPE_SORT layer, int id);
    void CreateGlobal(TYPE_NOTI type, Node& parent, TYPE_SORT layer);

    void SetActive(bool isActive, TYPE_NOTI type, int id);
    /// Lights the global badges even when no single one has that id.
    void SetActiveOn(TYPE_NOTI type, int id);
    void SetActiveOff(TYPE_NOTI type, int id);
    void SetActiveAllOff(TYPE_NOTI type);

    /// Of the first global badge, or the first with that id.
    bool IsActive(TYPE_NOTI type, bool isGlobal, int id) const;
    /// Counts the global badges too.
    int GetTurnOnCount(TYPE_NOTI type) const;

    void SetDraw(Owner owner, TYPE_DRAW type, Action onRaised);
    void OnDraw(TYPE_DRAW type);

private:
    struct RedDot {
        int Id;
        bool IsGlobal;
        /// Lit.
        bool IsRegister;
        Callback ActiveCallback;
        Callback InActiveCallback;
        Handle<RedDotObject> Object;

        bool IsLitSingle() const { return IsRegister && !IsGlobal; }
        void Switch(bool lit);
    };
    using RedDots = std::deque<RedDot>;

    static void SwitchWhere(RedDots& badges, bool lit, const std::function<bool(const RedDot&)>& chosen);
    static RedDotObject* FindViewUnder(const RedDots& badges, const Node& parent);
    RedDotObject* MakeView(Node& parent) const;
    const RedDots& BadgesOf(TYPE_NOTI type) const;

    std::map<TYPE_NOTI, RedDots> _cachedObjects;
    std::map<TYPE_DRAW, Subject<>> _cachedRaiseEvents;
    std::string _objRedDot = "RedDotObject";
};
