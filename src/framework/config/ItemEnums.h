#pragma once

// Items, currencies, shops and summons.

namespace Config {

/// The kind of an item stack in a reward, a price or the inventory.
enum class TYPE_ITEM {
    NONE = 0,
    ITEM = 1,
    CARD = 2,
    EQUIPMENT = 3,
    ITEM_RANDOM = 4,
    GOODS = 5,
    CARD_GRADE = 6,
    PACKAGE = 7,
    BUFF = 8,
    SOUL = 9,
};

/// The currency that the index of a TYPE_ITEM::GOODS stack names.
enum class TYPE_GOODS { NONE = 0, RUBY = 1, GOLD = 2, EXP = 3, SAPPHIRE = 4, MILEAGE = 5 };

/// The grade of a hero card or a piece of equipment.
enum class TYPE_GRADE { NONE = 0, N = 1, R = 2, S = 3, SR = 4, U = 5, UR = 6, END = 7 };

/// An equipment slot.
enum class TYPE_EQUIPMENT { NONE = 0, WEAPON = 1, ARMOR = 2, ACCESSORLES = 3, END = 4, START = 1 };

/// The generic icon drawn for a grade when no particular item is meant.
enum class TYPE_ITEM_DEFAULT { NONE = 0, WEAPON = 1, ARMOR = 2, ACCESSORLES = 3, LINK = 4 };

enum class TYPE_PACKAGE { NONE = 0, AD_SKIP = 1, LV_UP_01 = 2, LV_UP_02 = 3 };

/// The rewarded-ad offer on the battle HUD.
enum class TYPE_AD_EVENT { NONE = -1, GOLD = 0, TICKET = 1, END = 2 };

/// What the client claims after that offer.
enum class TYPE_CLIENT_REWARD { NONE = 0, GOLD = 100001, TICKET = 100002 };

/// A tab of the shop.
enum class SHOP_CATEGORY {
    NONE = 0,
    PACKAGE = 1,
    GOODS = 2,
    FREE_GOODS = 3,
    MILEAGE = 4,
    PACKAGE_EVENT = 5,
    END = 6,
    START = 1,
};

/// How a shop row is paid for.
enum class SHOP_PRICE_DIVISION { NONE = -1, INAPP = 0, AD = 1, GOODS = 2, END = 3, START = 0 };

/// The store that took a payment.
enum class BUY_SHOP_PLATFORM { NOT_INAPP = 0, AOS = 1, IOS = 2 };

/// A summon shop.
enum class SHOP_SUMMON {
    NONE = 0,
    CHARACTER = 1,
    WEAPON = 2,
    ARMOR = 3,
    ACCESSORLES = 4,
    PICKUP = 5,
    SOUL = 6,
    SAPPHIRE = 7,
    END = 8,
    START = 1,
};

/// How many choices a summon-level reward grants.
enum class TYPE_SUMMON_LV_REWARD { NONE = 0, CHOICE_ONCE = 1, CHOICE_TWICE = 2 };

}  // namespace Config
