/*
 * Draws a reward with its count against its limit, and plays the effects of a win. `DrawInfo`
 * keeps the item and whether the limit is reached; the win effect later sends that kept item
 * flying.
 */
#include "screens/shop/trade/CellEventReward.h"

#include "engine/animation/Animator.h"
#include "engine/core/Format.h"
#include "engine/reactive/Timer.h"
#include "engine/text/Label.h"
#include "engine/ui/Slider.h"
#include "framework/cells/CellItem.h"
#include "framework/sound/SoundPlayer.h"
#include "screens/main/effects/InGameUIController.h"

REGISTER_COMPONENT(CellEventReward);

namespace {

constexpr float kFlightDelay = 0.25f;

}  // namespace

void CellEventReward::DrawInfo(const ItemInfo& itemInfo, int count, int requireCount) {
    item_ = itemInfo;
    // Reaching the limit is enough: 3 of 3 is complete, 2 of 3 is not.
    complete_ = count >= requireCount;
    Item->InitDraw();
    Item->DrawInfo(itemInfo);
    Item->ShowDisabled(complete_);
    Item->ShowCheck(complete_);
    BarCount->SetRange(0, static_cast<float>(requireCount));
    BarCount->SetValue(static_cast<float>(count));
    TextCount->SetText(Format("{0}/{1}", count, requireCount));
}

void CellEventReward::ShowSelect(bool isShow) {
    Item->ShowSelect(isShow);
    ObjLit->SetActive(isShow);
}

void CellEventReward::ShowRewardEffect() {
    AnimReward->PlayFromStart("Win");
    ParticleReward->SetActive(true);
    Zun::PlaySound("effect_reward");
    Timer::After(this, Config::ONE, [this] { ParticleReward->SetActive(false); });
    // Runs on the session and holds copies of the position and item, so the flight still starts if
    // this cell is closed or redrawn during the delay.
    Timer::After(GameRoot::Instance().Session(), kFlightDelay, [from = GetNode().WorldPosition(), item = item_] {
        InGameUIController::Instance().ShowRewardUIEffect(from, item.Type, item.Index, item.Count);
    });
}
