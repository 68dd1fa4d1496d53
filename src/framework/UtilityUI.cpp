/*
 * Maps item types, buffs and ranks to the sprites and colours that `Config` holds, and offers
 * small helpers for rewards, labels, buttons and scroll views. Pictures and colours are found by
 * building a key from the value and handing it to a `Config` getter. The functions keep no state,
 * and the label overloads only pass on the text of their namesakes.
 */
#include "framework/UtilityUI.h"

#include "engine/core/Format.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "framework/ConfigAsset.h"
#include "framework/Utility.h"
#include "player/records/ItemInfo.h"

namespace UtilityUI {
namespace {

using Config::TYPE_ITEM;

std::string RankColorKey(int rank) {
    // Ranks outside 1 to 100, 0 included, share one colour. The first three each have their own,
    // and the rest go by band: 3 gives "Rank_3" and 4 gives "Rank_4_10".
    if (rank < 1 || rank > 100) return "Rank_ETC";
    if (rank <= 3) return Format("Rank_{0}", rank);
    if (rank <= 10) return "Rank_4_10";
    if (rank <= 20) return "Rank_11_20";
    return rank <= 50 ? "Rank_21_50" : "Rank_51_100";
}

}  // namespace

Sprite ItemImg(TYPE_ITEM typeItem, int idx) {
    switch (typeItem) {
        case TYPE_ITEM::ITEM:
        case TYPE_ITEM::ITEM_RANDOM:
        case TYPE_ITEM::GOODS: return Config::GetIconItem(Format("i_icon_{0}_{1}", typeItem, idx));
        case TYPE_ITEM::CARD: return Config::GetIconCharacter(Format("c_icon_{0}_{1}_s", typeItem, idx));
        case TYPE_ITEM::EQUIPMENT: return Config::GetIconItem(Format("e_icon_{0}_{1}", typeItem, idx));
        // For a buff item the index is itself the `TYPE_BUFF`, so it takes the same picture as the
        // buff.
        case TYPE_ITEM::BUFF: return BuffImg(static_cast<Config::TYPE_BUFF>(idx));
        case TYPE_ITEM::SOUL: return Config::GetIconStat(Format("soul_{0}_{1}", typeItem, idx));
        default: return {};
    }
}

Sprite BuffImg(Config::TYPE_BUFF type) {
    return Config::GetIconBuff(Format("icon_buff_{0}", type));
}

Sprite BattleViewImg(std::string_view name) {
    return Config::GetBattleView(name);
}

Sprite BattleProjectileImg(std::string_view name) {
    return Config::GetProjectile(name);
}

Color GetRankColor(int rank) {
    return Config::GetColor(RankColorKey(rank));
}

Game::Model::ItemInfo MakeReward(TYPE_ITEM type, int index, uint64_t count) {
    return {type, index, count};
}

bool IsValidateReward(const Game::Model::ItemInfo& info) {
    return info.Type != TYPE_ITEM::NONE && info.Count != 0;
}

void GetTimeStringFormattingByLocalize(Label& text, int seconds, Config::TimeOfDay timeOfDay) {
    text.SetText(GetTimeStringFormattingByLocalize(seconds, timeOfDay));
}

void GetTimeStringFormattingShortByLocalize(Label& text, int seconds) {
    text.SetText(GetTimeStringFormattingShortByLocalize(seconds));
}

void GetTimeStringFormattingDynamicByLocalize(Label& text, int seconds) {
    text.SetText(GetTimeStringFormattingDynamicByLocalize(seconds));
}

void SetInteractable(Button& button, bool isInteractable) {
    // The present state is part of the condition, so a button that was switched off earlier must
    // be switched on directly before a new round of conditions.
    button.SetInteractable(button.Interactable() && isInteractable);
}

bool TryGetRatioAtScrollChildIndex(const ScrollView* scrollRect, int index, float& ratio) {
    // A null view counts as having no children, so the check below rejects every index and the
    // division never meets a zero count. `ratio` is left as it was on failure.
    const int count = scrollRect ? scrollRect->Content().ChildCount() : 0;
    if (index <= 0 || index > count) return false;
    // Child 1 of 4 gives 0 and child 3 gives 0.5. The result stays below 1.
    ratio = static_cast<float>(index - 1) / static_cast<float>(count);
    return true;
}

Vec2 WorldToLocalUIScreenPoint(const Node& overlay, Vec2 localSpacePoint) {
    return Zun::Utility::worldToLocalUISpace(overlay, localSpacePoint);
}

}  // namespace UtilityUI
