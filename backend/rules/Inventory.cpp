/*
 * Reads and changes what an account owns, one stack at a time. Give draws the random rewards first
 * and passes each resulting stack to Credit; Spend checks the holding and then takes from it.
 * Amounts from both go through SetTotal, which stores the new total and appends it to call.totals,
 * so a change made around it would go unrecorded there.
 */
#include "backend/rules/Inventory.h"

#include "backend/rules/Buffs.h"
#include "backend/rules/account/Quests.h"
#include "backend/rules/shop/Packages.h"
#include "engine/core/Saturate.h"

namespace Backend {
namespace {

/// The game holds gold and experience in 64 bits, and reads every other amount as a 32-bit number.
std::uint64_t Capacity(const Stack& thing) {
    const bool wide = thing.type == TYPE_ITEM::GOODS &&
                      (thing.index == ToInt(TYPE_GOODS::GOLD) || thing.index == ToInt(TYPE_GOODS::EXP));
    return wide ? std::numeric_limits<std::uint64_t>::max() : std::numeric_limits<int>::max();
}

void SetTotal(Call& call, const Stack& thing, std::uint64_t total) {
    Account& account = call.account;
    // The cap comes before the casts to int below, which could not hold a larger total. An account
    // with 2,147,483,000 rubies that is given 1,000 ends at 2,147,483,647.
    total = std::min(total, Capacity(thing));
    switch (thing.type) {
        case TYPE_ITEM::ITEM: account.items[thing.index] = total; break;
        case TYPE_ITEM::GOODS: account.goods[static_cast<TYPE_GOODS>(thing.index)] = total; break;
        case TYPE_ITEM::CARD: account.build.heroes[thing.index].cards = static_cast<int>(total); break;
        case TYPE_ITEM::EQUIPMENT: account.build.equipment[thing.index].copies = static_cast<int>(total); break;
        case TYPE_ITEM::SOUL: account.build.souls[thing.index].copies = static_cast<int>(total); break;
        // Types without a stored amount leave before a total is recorded.
        default: return;
    }
    call.totals.push_back({thing.type, thing.index, total});
}

Result LackOf(const Stack& price) {
    switch (price.type) {
        case TYPE_ITEM::CARD: return Result::NOT_ENOUGH_CARD;
        case TYPE_ITEM::EQUIPMENT: return Result::LACK_EQUIPMENT;
        case TYPE_ITEM::SOUL: return Result::LACK_SOUL;
        case TYPE_ITEM::GOODS: break;
        default: return Result::LACK_ITEM;
    }
    switch (static_cast<TYPE_GOODS>(price.index)) {
        case TYPE_GOODS::RUBY: return Result::LACK_RUBY;
        case TYPE_GOODS::GOLD: return Result::LACK_GOLD;
        case TYPE_GOODS::EXP: return Result::LACK_EXP;
        case TYPE_GOODS::SAPPHIRE: return Result::LACK_SAPPHIRE;
        default: return Result::LACK_ITEM;
    }
}

void Credit(Call& call, const Stack& reward) {
    if (reward.type == TYPE_ITEM::BUFF) return StartBoughtBuff(call, reward);
    if (reward.type == TYPE_ITEM::PACKAGE) return UnlockPackage(call.account, reward.index);
    if (reward.type == TYPE_ITEM::CARD) {
        // Asked before SetTotal, whose lookup creates the hero's entry and would make a new hero
        // look owned.
        if (!call.account.build.heroes.contains(reward.index)) MakeOffersForHero(call, reward.index);
        CountTask(call.account, TYPE_QUEST::CHARACTER_ACQUIRE);
    }
    SetTotal(call, reward, SaturatingAdd(Held(call.account, reward.type, reward.index), reward.count));
}

}  // namespace

std::uint64_t Held(const Account& account, TYPE_ITEM type, int index) {
    switch (type) {
        case TYPE_ITEM::ITEM: return ValueOr(account.items, index);
        case TYPE_ITEM::GOODS: return ValueOr(account.goods, static_cast<TYPE_GOODS>(index));
        case TYPE_ITEM::CARD: return ValueOr(account.build.heroes, index).cards;
        case TYPE_ITEM::EQUIPMENT: return ValueOr(account.build.equipment, index).copies;
        case TYPE_ITEM::SOUL: return ValueOr(account.build.souls, index).copies;
        default: return 0;
    }
}

void Give(Call& call, const Stacks& rewards) {
    // Resolve finishes every draw before the first credit, so a refused draw leaves the account
    // untouched.
    for (const Stack& reward : Resolve(call.random, rewards)) Credit(call, reward);
}

void Spend(Call& call, const Stack& price) {
    const std::uint64_t held = Held(call.account, price.type, price.index);
    // Has to precede the subtraction, which is unsigned: 100 held less a price of 120 would wrap
    // to a huge total. A type that Held does not know counts as 0, so a price above 0 in it is
    // refused.
    Require(held >= price.count, LackOf(price));
    SetTotal(call, price, held - price.count);
}

}  // namespace Backend
