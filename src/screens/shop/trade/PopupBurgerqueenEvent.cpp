/*
 * Runs the trade boards: it draws the rewards, the held goods and the bonus bar of the chosen
 * board, and plays a roulette after a winning trade. A trade clears `wonIndex_` and sends its
 * request; the reply's `BoardDrawn` event sets the index through `SetData`; then the event is
 * reloaded and `OnTraded` starts the roulette. `DrawInfo` rebuilds the map of cells that the
 * highlight and the roulette work on. The roulette holds the screen lock, so both its normal end
 * and `Hide` go through `EndRoulette`.
 */
#include "screens/shop/trade/PopupBurgerqueenEvent.h"

#include "engine/core/Format.h"
#include "engine/core/Random.h"
#include "engine/render/Image.h"
#include "engine/text/Label.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "framework/CountColor.h"
#include "framework/LocalizeExtention.h"
#include "framework/UtilityUI.h"
#include "framework/arrangement/DynamicProgressBar.h"
#include "framework/screens/UIHelper.h"
#include "framework/sound/SoundPlayer.h"
#include "player/events/ZunEventSystem.h"
#include "player/rules/ContentHelper.h"
#include "player/store/PlayerGoods.h"
#include "player/store/PlayerShop.h"
#include "screens/shop/trade/CellBurgerqueenBonusReward.h"
#include "screens/shop/trade/CellEventReward.h"
#include "screens/shop/trade/PopupEventInfo.h"
#include "server/ReplyEvents.h"
#include "server/requests/EventRequests.h"
#include "tables/rows/Define.h"

REGISTER_SCREEN(PopupBurgerqueenEvent, "UI/Popup/PopupBurgerqueenEvent");

using Config::ToInt;
using Config::TYPE_BURGERQUEEN;
using Zun::GetString;

namespace {

/// The highlight moves this often, each pause a little longer than the last, up to `BaseDelayPerSec`.
constexpr int EffectLoopCount = 15;
constexpr float BaseDelayPerSec = 0.5f;
constexpr int kGreetings = 3;
constexpr int kCheers = 6;

TYPE_BURGERQUEEN BoardAt(int tab) {
    // Tabs count from 0 and boards from 1, so tab 0 is board 1. `DrawInfo` subtracts the 1 again.
    return TYPE_BURGERQUEEN{tab + 1};
}

Sprite IconOfGoods(TYPE_BURGERQUEEN board) {
    return UtilityUI::ItemImg(Config::TYPE_ITEM::ITEM, GorvaneHelpers::ContentHelper::GetBurgerQueenItemIndex(board));
}

uint64_t HeldGoods(TYPE_BURGERQUEEN board) {
    return UserData<PlayerGoods>().GetItemCount(Config::TYPE_ITEM::ITEM,
                                                GorvaneHelpers::ContentHelper::GetBurgerQueenItemIndex(board));
}

bool IsTradeGoods(int item) {
    for (const auto board : {TYPE_BURGERQUEEN::TYPE_1, TYPE_BURGERQUEEN::TYPE_2, TYPE_BURGERQUEEN::TYPE_3}) {
        if (item == GorvaneHelpers::ContentHelper::GetBurgerQueenItemIndex(board)) return true;
    }
    return false;
}

template <class Table>
auto RowsOf(TYPE_BURGERQUEEN board) {
    // Works on a copy, so erasing the other boards' rows leaves the table itself whole.
    auto rows = Zun::GetTable<Table>().DataList();
    std::erase_if(rows, [board](const auto& row) { return row.type != ToInt(board); });
    return rows;
}

}  // namespace

void PopupBurgerqueenEvent::OnCreate() {
    UIBase::OnCreate();
    DynamicProgress->IsFitCondition = true;
    for (int tab = 0; tab < Tabs.Count(); ++tab) {
        // `DrawInfo` sets the toggle from code too, so this listens to the click and not to the
        // toggle's state.
        Tabs[tab]->PointerClick().Subscribe(this, [this, tab] { OnClickTab(BoardAt(tab)); });
    }
    BtnTrade->OnClick(this, [this] { Trade(); });
    // A trade's outcome is shown only while the boards are.
    ReplyEvents::Instance().BoardDrawn.Subscribe(this, [this](const ReplyEvents::BoardDraw& draw) {
        if (ActiveSelf()) SetData(draw.drawn, draw.board, draw.rewardIndex, draw.rewards);
    });
    BtnInfo->OnClick(this, [] {
        UIHelper::OpenUI<PopupEventInfo>([](PopupEventInfo& popup) {
            popup.Show(GetString("common_burgerqueen_info_title"), GetString("common_burgerqueen_info"));
        });
    });
}

void PopupBurgerqueenEvent::OnEnable() {
    UIBase::OnEnable();
    const auto event = GameRoot::Instance().EventSystem().GetEventData(Config::TYPE_EVENT::BURGERQUEEN);
    // Without the event there is nothing to follow or count down, and none of the subscriptions
    // below are made.
    if (!event) return;
    event->OnFinishEvent.Subscribe(WhileEnabled(), [this] { Hide(); });
    // The battle goes on behind the boards, and its kills drop the goods that they trade.
    UserData<PlayerGoods>().HeldChanged.Subscribe(WhileEnabled(), [this](Config::TYPE_ITEM type, int item) {
        if (type != Config::TYPE_ITEM::ITEM || !IsTradeGoods(item)) return;
        DrawItemInfo();
        DrawButtonInfo();
    });
    event->EndSeconds.Subscribe(WhileEnabled(), [this, color = "#" + TextRemainTime->GetColor().ToHex()](int seconds) {
        TextRemainTime->SetText(
            UtilityUI::GetTimeStringFormattingByLocalize(seconds, Config::TimeOfDay::All, color, true) + " " +
            GetString("common_by"));
    });
}

void PopupBurgerqueenEvent::Show() {
    DrawInfo();
    ShowPopupDialog(Format("common_burgerqueen_bubble_{0}", Random::Game().Range(1, kGreetings + 1)));
}

void PopupBurgerqueenEvent::Hide() {
    // A roulette cut short never reaches its own end, so the screen would stay locked without
    // this.
    if (roulette_.IsActive()) EndRoulette();
    UIBase::Hide();
    SetSelectedIndex(0);
}

void PopupBurgerqueenEvent::SetData(bool isSuccess, TYPE_BURGERQUEEN type, int rewardIndex,
                                    const std::vector<ItemInfo>& rewardList) {
    const bool isKnown = Zun::GetTable<Zun::Event_Burgerqueen>().Find({ToInt(type), rewardIndex});
    // A win needs success, a row in the table and at least one reward. Anything else leaves 0, and
    // `OnTraded` then starts no roulette.
    wonIndex_ = isSuccess && isKnown && !rewardList.empty() ? rewardIndex : 0;
}

void PopupBurgerqueenEvent::OnClickTab(TYPE_BURGERQUEEN board) {
    typePanel = board;
    // Cleared before the redraw, or the new board's cell with the same `idx` would light up.
    SetSelectedIndex(0);
    DrawInfo();
}

void PopupBurgerqueenEvent::DrawInfo() {
    Tabs[ToInt(typePanel) - 1]->SetIsOn(true);
    const auto rows = RowsOf<Zun::Event_Burgerqueen>(typePanel);
    // The middle `idx`, when they run from 1: 9 rows give 5, and 8 rows give 4.
    const int featured = static_cast<int>(rows.size() + 1) / 2;
    int completed = 0;
    // The map holds plain pointers to cells, so it is refilled with every draw and keeps none from
    // the board before.
    DicIndexToCell.clear();
    cellEventRewards.Draw(rows, [&](CellEventReward& cell, const Zun::Event_BurgerqueenData& row) {
        cell.DrawInfo({Config::TYPE_ITEM{row.goods_type}, row.goods_idx, row.goods_cnt},
                      UserData<PlayerShop>().GetBurgerQueenRewardCount(typePanel, row.idx), row.available);
        cell.ShowEffect(row.idx == featured);
        cell.ShowSelect(row.idx == selectIndex);
        completed += cell.IsComplete();
        DicIndexToCell[row.idx] = &cell;
    });
    IsPageComplete = completed == cellEventRewards.Count();
    // The bonus cells read this count to decide whether they can be claimed, so it must be set
    // before `DrawProgressInfo` draws them.
    UserData<PlayerShop>().GetBurgerQueenData(typePanel)->BonusCount = completed;

    DrawItemInfo();
    DrawButtonInfo();
    DrawProgressInfo(completed);
}

void PopupBurgerqueenEvent::DrawItemInfo() {
    for (int tab = 0; tab < ImgIcons.Count(); ++tab) {
        ImgIcons[tab]->SetSprite(IconOfGoods(BoardAt(tab)));
        TextCounts[tab]->SetText(std::to_string(HeldGoods(BoardAt(tab))));
    }
}

void PopupBurgerqueenEvent::DrawButtonInfo() {
    const uint64_t held = HeldGoods(typePanel);
    const uint64_t price = Zun::Define::Count(Format("event_burgerqueen_{0}", typePanel));
    ImgIcon->SetSprite(IconOfGoods(typePanel));
    TextCount->SetText(Format("{0} / {1}", held, price));
    TextCount->SetColor(CountColor(held >= price));
    BtnTrade->SetInteractable(held >= price && !IsPageComplete);
}

void PopupBurgerqueenEvent::DrawProgressInfo(int completed) {
    std::vector<int> conditions;
    for (const auto& row : RowsOf<Zun::Event_Burgerqueen_Reward>(typePanel)) conditions.push_back(row.condition);
    DynamicProgress->SetActive(!conditions.empty());
    // `front` and `back` below need at least one condition.
    if (conditions.empty()) return;

    DynamicProgress->DrawInfo(
        conditions, 0, conditions.front() + conditions.back(), completed, [this](Node& marker, int, int condition) {
            auto& bonus = *marker.GetComponent<CellBurgerqueenBonusReward>();
            bonus.DrawInfo(Zun::GetTable<Zun::Event_Burgerqueen_Reward>().GetData({ToInt(typePanel), condition}));
            // Called when a claim is through, after the event was reloaded, so the whole board is
            // drawn from fresh data.
            bonus.clickCallback = [this] { DrawInfo(); };
        });
}

void PopupBurgerqueenEvent::SetSelectedIndex(int idx) {
    selectIndex = idx;
    // Passing over every cell clears the old highlight as it sets the new one.
    for (const auto& [cellIdx, cell] : DicIndexToCell) cell->ShowSelect(cellIdx == idx);
}

void PopupBurgerqueenEvent::ShowPopupDialog(const std::string& key) {
    TextDialog->SetText(GetString(key));
    // Set at once, so the bubble does not show at full width before the tween widens it.
    ImgDialog->SetScale({0.1f, 1});
    Sequence(this)
        .Append(Tweens::ScaleX(*ImgDialog, 1, 0.1f).SetEase(Ease::OutCubic))
        .Append(Tweens::PunchScale(*ImgDialog, {0.1f, 0}, 0.15f, 5));
}

void PopupBurgerqueenEvent::Trade() {
    const auto reload = [this] {
        Server<EventRequests>().SendGetBurgerQueenEventInfo(ReplyCallback::Waiting(this, [this] { OnTraded(); }));
    };
    // Must come before the request. Otherwise a trade that brings no outcome would replay the
    // previous win.
    wonIndex_ = 0;
    Server<EventRequests>().SendRewardBurgerQueenEvent(typePanel, ReplyCallback::Waiting(this, reload));
}

void PopupBurgerqueenEvent::OnTraded() {
    // The popup may have been closed while the replies were on their way. The goods and the button
    // are redrawn at once, but the reward cells wait for the end of the roulette, so they do not
    // give the result away.
    if (wonIndex_ != 0 && IsShown()) roulette_ = StartRoutine(Roulette(wonIndex_));
    DrawItemInfo();
    DrawButtonInfo();
}

Routine PopupBurgerqueenEvent::Roulette(int rewardIndex) {
    GameRoot::Instance().UISystem().LockScreen(true, /*spinerVisible=*/false);
    std::vector<int> candidates;
    // The cells still show the state before the trade, so a reward that this very win completes is
    // among the candidates.
    for (const auto& [idx, cell] : DicIndexToCell) {
        if (!cell->IsComplete()) candidates.push_back(idx);
    }
    Random::Game().Shuffle(candidates);

    // With a single candidate there is nothing to run through, and the highlight goes straight to
    // the reward.
    for (int step = 0; candidates.size() > 1 && step < EffectLoopCount; ++step) {
        // The shuffled order repeats when it runs out: with 4 candidates, step 5 lights the one at
        // position 1.
        SetSelectedIndex(candidates[step % candidates.size()]);
        Zun::PlaySound("btn_click");
        // The pauses grow from 0 to 0.5 / 15 * 14, about 0.47 seconds, and add up to 3.5 seconds
        // over 15 steps.
        co_await Wait::Seconds(BaseDelayPerSec / EffectLoopCount * static_cast<float>(step));
    }
    SetSelectedIndex(rewardIndex);
    Zun::PlaySound("btn_level_up");
    co_await Wait::Seconds(Config::ONE);

    EndRoulette();
    DicIndexToCell.at(rewardIndex)->ShowRewardEffect();
    // Brings `IsPageComplete` up to date, which the choice of the line below depends on.
    DrawInfo();
    ShowPopupDialog(IsPageComplete ? Format("common_burgerqueen_bubble_finish_{0}", typePanel)
                                   : Format("common_burgerqueen_bubble_get_{0}", Random::Game().Range(1, kCheers + 1)));
}

void PopupBurgerqueenEvent::EndRoulette() {
    roulette_.Dispose();
    GameRoot::Instance().UISystem().LockScreen(false);
}
