/*
 * Runs the mailbox, gift boxes and coupons. SendPost files rewards as posts, which the player
 * lists, receives and then deletes; coupons pay through it too. Gift boxes above the hero's level
 * are kept out of the inventory in `giftBoxesDue`, which opening a box and SortGiftBoxes fill, and
 * which SortGiftBoxes and DeliverGiftBoxes empty as the level rises.
 */
#include "backend/rules/account/Mail.h"

#include "backend/Settings.h"
#include "backend/rules/GameDay.h"
#include "backend/rules/Inventory.h"
#include "backend/rules/Tuning.h"
#include "engine/core/Strings.h"
#include "tables/rows/Define.h"
#include "tables/rows/ItemTables.h"

namespace Backend {
namespace {

constexpr int kMaxItemsOpenedAtOnce = 100;

void DropOldPosts(Call& call) {
    std::map<int, Post>& posts = call.account.posts;
    std::erase_if(posts, [&](const auto& entry) { return entry.second.expires <= call.now; });
    auto received = std::ranges::count_if(posts, [](const auto& entry) { return entry.second.received; });
    // The map is walked from the lowest id, so the oldest received posts go first. With 5 received
    // and 3 kept, the counter reads 5 and 4 for the two erased, then 3, which stays. Unreceived
    // posts don't touch the counter.
    std::erase_if(posts,
                  [&](const auto& entry) { return entry.second.received && received-- > Tuning::kReceivedPostsKept; });
}

void GetPostList(Call& call) {
    DropOldPosts(call);
    Value list = Value::List();
    for (const auto& [id, post] : call.account.posts)
        list.Add({{"Index", id},
                  {"Title", post.title},
                  {"CreateDate", LocalDateText(post.created)},
                  {"DeleteDate", LocalDateText(post.expires)},
                  {"IsReceive", post.received},
                  {"Resources", ToValue(post.contents)}});
    call.reply.Set("PostList", std::move(list));
}

void ReceivePost(Call& call) {
    Post& post = RequireIn(call.account.posts, call.params.Int("Index"), Result::EMPTY_POST);
    Require(!post.received, Result::ALREADY_POST);
    // Expired posts are erased only when the list is fetched, so one may still be here. The limit
    // matches DropOldPosts: a post that expires at this very moment is gone.
    Require(post.expires > call.now, Result::EMPTY_POST);
    post.received = true;
    Give(call, post.contents);
}

void DeletePost(Call& call) {
    const int id = call.params.Int("Index");
    // Only a received post can be deleted, so its contents can't be lost unclaimed.
    Require(RequireIn(call.account.posts, id, Result::EMPTY_POST).received, Result::NOT_CONDITION);
    call.account.posts.erase(id);
}

bool IsGiftBox(int item) {
    // The upper bound is exclusive; SendPost numbers its posts from above it.
    return item >= Zun::Define::Int("giftbox_min_item_idx") && item < Zun::Define::Int("giftbox_max_item_idx");
}

bool Opens(const Account& account, int box) {
    return account.build.level >= GetTable<Zun::Item>().GetData(box).limit_level;
}

/// Sets aside the gift boxes of `stacks` that the hero's level does not open yet, and returns the rest.
Stacks HoldBackGiftBoxes(Account& account, Stacks stacks) {
    // The predicate also moves the count into `giftBoxesDue`. That works because it runs exactly
    // once for each stack.
    std::erase_if(stacks, [&](const Stack& stack) {
        const bool isDue = stack.type == TYPE_ITEM::ITEM && IsGiftBox(stack.index) && !Opens(account, stack.index);
        if (isDue) account.giftBoxesDue[stack.index] += stack.count;
        return isDue;
    });
    return stacks;
}

void OpenGiftBox(Call& call) {
    const int count = call.params.Int("Count", 1, kMaxItemsOpenedAtOnce);
    const Zun::ItemData& box = Require(GetTable<Zun::Item>().Find(call.params.Int("Index")), Result::EMPTY_ITEM);
    const Stacks contents = ToStacks(box.Rewards());
    Require(!contents.empty(), Result::EMPTY_ITEM);
    Require(call.account.build.level >= box.limit_level, Result::NOT_ITEM_LIMIT_LEVEL);
    // Every check comes before this, and all the boxes are paid for at once, before any contents
    // are handed out.
    Spend(call, Item(box.idx, count));
    for (int opened = 0; opened < count; ++opened) Give(call, HoldBackGiftBoxes(call.account, contents));
}

void RedeemCoupon(Call& call) {
    const std::string typed = Strings::Trim(call.params.Text("Coupon"));
    const std::vector<Coupon>& coupons = call.settings.coupons;
    const auto coupon = std::ranges::find_if(
        coupons, [&](const Coupon& known) { return Strings::EqualsIgnoreCase(known.code, typed); });
    Require(coupon != coupons.end(), Result::NOT_COUPON);
    Require(coupon->valid.Contains(call.now), Result::NOT_TIME_COUPON);
    // The code is stored as the settings spell it, so typing it in another case doesn't redeem it
    // twice. Inserting comes last, so that a try outside the valid time doesn't use the coupon up.
    Require(call.account.coupons.insert(coupon->code).second, Result::ALREADY_COUPON);
    SendPost(call, "post_title_coupon", coupon->rewards);
}

const Endpoint kGetPostList(Api::Named("GetUserPostList"), GetPostList);
const Endpoint kReceivePost(Api::Named("ReceiveUserPost"), ReceivePost);
const Endpoint kDeletePost(Api::Named("DeleteUserPost"), DeletePost);
const Endpoint kOpenGiftBox(Api::Named("UseItems"), OpenGiftBox);
const Endpoint kRedeemCoupon(Api::Named("ExecuteCoupon"), RedeemCoupon);

}  // namespace

void DeliverGiftBoxes(Call& call) {
    std::map<int, std::uint64_t>& due = call.account.giftBoxesDue;
    for (auto box = due.begin(); box != due.end();) {
        if (!Opens(call.account, box->first)) {
            ++box;
            continue;
        }
        Give(call, {Item(box->first, box->second)});
        // Erasing invalidates the iterator, so the loop goes on from the one that erase returns.
        box = due.erase(box);
    }
}

void SortGiftBoxes(Account& account) {
    for (auto& [item, count] : account.items) {
        // Skipping zero counts matters because the entry of a box set aside stays in `items` with
        // a count of 0, and would otherwise add empty entries to `giftBoxesDue`.
        if (!IsGiftBox(item) || count == 0 || Opens(account, item)) continue;
        account.giftBoxesDue[item] += std::exchange(count, 0);
    }
    // The opposite move: boxes that the level now opens return to `items`, added to what is held
    // there.
    std::erase_if(account.giftBoxesDue, [&](const auto& box) {
        if (Opens(account, box.first)) account.items[box.first] += box.second;
        return Opens(account, box.first);
    });
}

void SendPost(Call& call, std::string title, Stacks contents) {
    if (contents.empty()) return;
    // The mailbox shows a gift box as a post whose id is the item's index, so real ids lie above those.
    int& id = call.account.lastPostId;
    // The reference writes the new id back to the account, so ids keep rising and aren't reused
    // after a post is deleted. With a bound of 1000, a first post gets 1001 and the next 1002.
    id = std::max(id, Zun::Define::Int("giftbox_max_item_idx")) + 1;
    call.account.posts[id] = {std::move(title), std::move(contents), call.now, call.now + Tuning::kPostLifeSeconds};
}

}  // namespace Backend
