/*
 * Plays summoned items one by one from a queue and sends further summons from its buttons.
 * DrawInfo appends items and starts the DrawCell routine unless it is already running. Large
 * summons are split into a chain of requests, during which _summonNetworkCompletion is false. That
 * flag keeps the routine waiting for more items and blocks new taps. Buttons open again only when
 * the queue is empty and the chain has ended, by success or by giving up.
 */
#include "screens/shop/summon/PopupShopSummon.h"

#include "engine/core/Format.h"
#include "engine/reactive/Timer.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "framework/UtilHelper.h"
#include "framework/popups/LoadingHold.h"
#include "framework/sound/SoundPlayer.h"
#include "player/badges/RedDotSystem.h"
#include "player/store/PlayerShop.h"
#include "screens/shop/summon/CellShopProduction.h"
#include "screens/shop/summon/SummonButton.h"
#include "screens/shop/summon/SummonLevelBar.h"
#include "screens/shop/summon/SummonRules.h"
#include "server/requests/ShopRequests.h"
#include "tables/rows/Define.h"
#include "tables/rows/SummonTables.h"

REGISTER_SCREEN(PopupShopSummon, "UI/Popup/PopupShopSummon");

using Config::SHOP_SUMMON;

namespace {

/// In a chain, the overlay comes back only for a reply that is this late.
constexpr float kLateReplySeconds = 5;

}  // namespace

void PopupShopSummon::OnCreate() {
    UIBase::OnCreate();
    for (int button = 0; button < BtnSummon.Count(); ++button) {
        BtnSummon[button]->Btn->OnClick(this, [this, button] { OnClickSummon(button); });
    }
}

void PopupShopSummon::DrawInfo(SHOP_SUMMON type, const std::vector<ItemInfo>& items) {
    _type = type;
    LevelBar->DrawInfo(*UserData<PlayerShop>().GetUserShopSummon(type));
    DrawButtons(/*enabled=*/false);
    _queueGlobalRewards.insert(_queueGlobalRewards.end(), items.begin(), items.end());
    // A running reveal picks the new items up from the queue. Starting over would clear the cells
    // already shown.
    if (_routine.IsActive()) return;

    _cellItemList.Resize(0);
    Zun::PlaySound("effect_summon");
    _routine = StartRoutine(DrawCell());
}

void PopupShopSummon::Hide() {
    UIBase::Hide();
    DrawRedDot();
}

int PopupShopSummon::TypeSummonCount(int button) {
    // Buttons count from 0 and the keys from 1, so button 0 reads summon_cnt1.
    return Zun::Define::Int(Format("summon_cnt{0}", button + 1));
}

float PopupShopSummon::TypeSummonSpeed(int button) {
    if (button == SUMMON_3) return Zun::Define::Float("summon_33");
    return button == SUMMON_4 ? Zun::Define::Float("summon_99") : kUsualInterval;
}

int PopupShopSummon::TypeSummonCost(int button) const {
    return Zun::GetTable<Zun::SummonCost>().GetData(Config::ToInt(_type)).GetCost(button);
}

void PopupShopSummon::DrawButtons(bool enabled) {
    for (int index = 0; index < BtnSummon.Count(); ++index) {
        SummonButton& button = *BtnSummon[index];
        const int cost = TypeSummonCost(index);
        // A cost of zero means that this kind does not offer the button, so it is hidden.
        button.SetActive(cost > 0);
        button.DrawInfo(_type, TypeSummonCount(index), cost, index == SUMMON_2 ? SummonRules::TicketCount(_type) : 0);
        button.Btn->SetInteractable(enabled && button.IsAffordable());
    }
    closeBtn->SetInteractable(enabled);
}

Routine PopupShopSummon::DrawCell() {
    // An empty queue alone does not end the reveal: between two replies of a chain it looks again
    // each frame.
    while (!_queueGlobalRewards.empty() || !_summonNetworkCompletion) {
        if (_queueGlobalRewards.empty()) {
            co_await Wait::NextFrame();
            continue;
        }
        co_await Wait::Seconds(SUMMON_SPEED_SEC);
        CellShopProduction& cell = _cellItemList.Add();
        cell.DrawInfo(_queueGlobalRewards.front());
        // Removed before the wait for the effect, because disabling the popup clears the queue and
        // could leave nothing to pop.
        _queueGlobalRewards.pop_front();
        ScrollList->SetVerticalPosition(0);
        // A high grade holds back the next item until its effect is over.
        co_await cell.EffectFinished();
    }
    DrawButtons(/*enabled=*/true);
}

// Equipment kinds and hero kinds refresh different badge groups; other kinds refresh none.
void PopupShopSummon::DrawRedDot() const {
    using enum SHOP_SUMMON;
    if (_type == WEAPON || _type == ARMOR || _type == ACCESSORLES) {
        RedDotSystem::Instance().OnDraw(RedDotSystem::TYPE_DRAW::DRAW_EQUIPMENT);
    } else if (_type == CHARACTER || _type == PICKUP || _type == SAPPHIRE) {
        RedDotSystem::Instance().OnDraw(RedDotSystem::TYPE_DRAW::DRAW_LINK);
    }
}

void PopupShopSummon::OnClickSummon(int button) {
    // A chain in progress must finish before another summon, or two chains would share one flag.
    if (!_summonNetworkCompletion) return;
    SUMMON_SPEED_SEC = TypeSummonSpeed(button);

    const int count = TypeSummonCount(button);
    if (button <= SUMMON_2) {
        Server<ShopRequests>().SendSummonShop(_type, count, false,
                                              ReplyCallback::Waiting(this, [this] { DrawRedDot(); }));
    } else {
        const int perRequest = SummonRules::MultiCount();
        // Guards the division below and a chain of no requests. If a multi summon is 11, a count
        // of 33 makes 3 requests.
        if (perRequest <= 0 || count < perRequest) return;
        SendChain(count / perRequest);
    }
    SummonRules::LogPaidSummon(_type, "popup", count, TypeSummonCost(button));
}

void PopupShopSummon::SendChain(int requests) {
    // Cleared before the first request, so that the routine does not end and open the buttons
    // between replies.
    _summonNetworkCompletion = false;
    GorvaneHelpers::UtilHelper::AsyncForEach(
        requests, [this](int step, const Action& next) { SendChainStep(step == 0, next); }, [this] { Callback(); });
}

void PopupShopSummon::SendChainStep(bool isFirst, const Action& next) {
    // Behind the first, the popup shows the summons that have come, so only a late reply covers it.
    const auto late = std::make_shared<LoadingHold>();
    Subscription timer = Timer::After(this, kLateReplySeconds, [late] { *late = LoadingHold::Cover(); });
    // A reply within five seconds stops the timer before the overlay appears; a later one takes
    // the overlay away.
    auto answered = [late, timer]() mutable {
        timer.Dispose();
        late->Release();
    };
    // A reply that has to reopen the popup calls back again when that closes; `next` acts only the first time.
    const auto onReply = [answered, next]() mutable {
        answered();
        next();
    };
    // Giving up never calls next, so the remaining requests are not sent. Callback still has to
    // run, or the buttons would stay locked.
    const auto onGiveUp = [this, answered]() mutable {
        answered();
        Callback();
    };
    Server<ShopRequests>().SendSummonShop(
        _type, SummonRules::MultiCount(), false,
        isFirst ? ReplyCallback::Waiting(this, onReply, onGiveUp) : ReplyCallback(this, onReply, onGiveUp));
}

void PopupShopSummon::Callback() {
    _summonNetworkCompletion = true;
    DrawRedDot();
}
