/*
 * Shows what a hero's spare cards can be traded for and sends the trade. Show stores the hero and
 * draws the card bar and both possible results from the hero's exchange rule. The exchange button
 * sends the request, and a successful reply opens the reward popup and draws this one again with
 * the cards left.
 */
#include "screens/main/pages/link/PopupCardExchange.h"

#include "engine/core/Format.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "framework/cells/CellItem.h"
#include "player/records/ItemInfo.h"
#include "screens/main/pages/link/LinkHeroPortrait.h"
#include "screens/main/pages/link/LinkRules.h"
#include "screens/main/pages/link/SpareCardBar.h"
#include "screens/shop/reward/PopupReward.h"
#include "server/requests/RewardRequests.h"
#include "tables/rows/ItemTables.h"

REGISTER_SCREEN(PopupCardExchange, "UI/Popup/PopupCardExchange");

namespace {

void DrawRandomCard(CellItem& cell, int grade) {
    cell.InitDraw();
    cell.DrawInfo(Config::TYPE_ITEM_DEFAULT::LINK, static_cast<Config::TYPE_GRADE>(grade));
}

// Takes a share of 1, so 0.25 becomes 25%.
std::string ChanceText(float chance) {
    return Format("{0}%", chance * 100);
}

}  // namespace

void PopupCardExchange::OnCreate() {
    UIBase::OnCreate();
    BtnCancel->OnClick(this, [this] { Hide(); });
    BtnExchange->OnClick(this, [this] { OnClickExchangeBtn(); });
}

void PopupCardExchange::Show(const Zun::CharacterData& characterData) {
    CharacterData = characterData;
    DrawInfo();
}

void PopupCardExchange::DrawInfo() {
    const int hero = CharacterData.idx;
    const Zun::ExchangeData rule = LinkRules::ExchangeRule(hero);
    Portrait->DrawInfo(hero);
    BarCardCount->DrawInfo(LinkRules::SpareCards(hero), rule.material_count, LinkRules::IsExchangeable(hero));

    // The rule's result index is used as a grade here, not as a hero: the cell shows a random link
    // card of that grade.
    DrawRandomCard(*CellHighGrade, rule.result1_idx);
    TextHighGradeTakeCountValue->SetText(FormatValue(rule.result1_default_count));
    TextHighGradeTakeProbValue->SetText(ChanceText(rule.result1_prob));

    // The rate scales the default count and the cast drops the fraction: a rate of 0.5 on 5 cards
    // shows 2.
    const float sameGradeCount = rule.result2_discount_rate * static_cast<float>(rule.result2_default_count);
    DrawRandomCard(*CellSameGrade, rule.result2_idx);
    TextSameGradeTakeCountValue->SetText(FormatValue(static_cast<int>(sameGradeCount)));
    TextSameGradeTakeProbValue->SetText(ChanceText(rule.result2_prob));
}

void PopupCardExchange::OnClickExchangeBtn() {
    // The list is shared because the reply arrives after this method has returned; the request and
    // the callback both hold it.
    const auto itemList = std::make_shared<SharedRewards::element_type>();
    const auto onReply = [this, itemList](const Reply& reply) {
        // A failed trade leaves the popup as it was.
        if (!reply.Succeeded()) return;
        PopupReward::Open(*itemList);
        DrawInfo();
    };
    Server<RewardRequests>().SendExchange(Config::TYPE_ITEM::CARD_GRADE, CharacterData.grade, CharacterData.idx,
                                          itemList, ReplyCallback::Waiting(this, onReply));
}
