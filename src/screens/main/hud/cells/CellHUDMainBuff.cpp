/*
 * Shows a timed buff and follows its events. DrawInfo draws the icon, multiple and minutes and
 * subscribes to the buff; after that a start or an update shows the cell and a finish hides it.
 */
#include "screens/main/hud/cells/CellHUDMainBuff.h"

#include <cmath>

#include "engine/core/Format.h"
#include "engine/render/Image.h"
#include "engine/text/Label.h"
#include "framework/GameRoot.h"
#include "framework/LocalizeExtention.h"
#include "framework/UtilityUI.h"
#include "player/buffs/ZunBuffSystem.h"

REGISTER_COMPONENT(CellHUDMainBuff);

void CellHUDMainBuff::DrawInfo(std::shared_ptr<Game::Model::BaseBuffData> buffData) {
    // Renewed before the null check, so that a null buff also drops the last one's events.
    following_.Renew();
    BuffData = std::move(buffData);
    if (!BuffData) return;

    using enum ZunBuffSystem::TYPE_COLLECT;
    // The buffs' sum is what they add; the cell shows the multiple of the plain amount, as the ad-buff popup does.
    const float multiple =
        1 + GameRoot::Instance().BuffSystem().GetCollectBuffValue(BuffData->Type, AD_BUFF | PURCHASE_BUFF);
    ImgIcon->SetSprite(UtilityUI::BuffImg(BuffData->Type));
    // Cut to one decimal, not rounded: a sum of 0.25 makes 1.25, and the cell shows 1.2.
    TextBuffValue->SetText(Format("x {0}", std::floor(multiple * 10) / 10));
    DrawTime();

    BuffData->OnStartEvent.Subscribe(following_, [this] { OnStartBuff(); });
    BuffData->OnUpdateEvent.Subscribe(following_, [this] { OnUpdateBuff(); });
    BuffData->OnFinishEvent.Subscribe(following_, [this] { OnFinishBuff(); });
}

void CellHUDMainBuff::OnUpdateBuff() {
    DrawTime();
    SetActive(true);
}

void CellHUDMainBuff::DrawTime() {
    constexpr int kSecondsPerMinute = 60;
    // Whole minutes only: 119 seconds show as 1, and the last 59 as 0.
    const int minutes = BuffData->EndTimeSeconds.Get() / kSecondsPerMinute;
    TextBuffTime->SetText(Format("{0}{1}", minutes, Zun::GetString("common_minute")));
}
