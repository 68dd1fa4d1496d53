/*
 * Runs a linear tween from 0 to 1 that moves the bar and its percentage, then fires the caller's
 * callback. The tween is tied to filling_, which both Show and Hide renew, so a fill left over
 * from before cannot go on drawing or complete.
 */
#include "screens/features/dungeon/PopupDungeonSkipProgress.h"

#include <cmath>
#include <utility>

#include "engine/core/Format.h"
#include "engine/text/Label.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Slider.h"
#include "framework/LocalizeExtention.h"
#include "framework/Utility.h"
#include "tables/rows/Define.h"

REGISTER_SCREEN(PopupDungeonSkipProgress, "UI/Popup/PopupDungeonSkipProgress");

void PopupDungeonSkipProgress::Show() {
    IsCompleted = false;
    filling_.Renew();
    DrawProgress(0);
    Tweens::Number(filling_, 0, 1, Zun::Define::Float("dungeon_skip_second"), [this](float at) { DrawProgress(at); })
        .SetEase(Ease::Linear)
        .OnComplete([this] { Complete(); });
}

void PopupDungeonSkipProgress::Hide() {
    filling_.Renew();
    // Hiding before the bar is full drops the callback unrun.
    CallbackOnCompleted = nullptr;
    UIBase::Hide();
}

void PopupDungeonSkipProgress::DrawProgress(float progress) {
    BarProgress->SetValue(progress);
    TextProgress->SetText(
        Format(Zun::GetString("common_dungeon_clean_prog"), std::floor(Zun::Utility::PercentValue(progress))));
}

void PopupDungeonSkipProgress::Complete() {
    IsCompleted = true;
    // The field is emptied before the call, so the callback runs once, and the local copy outlives
    // a Hide made from inside it.
    if (const Action callback = std::exchange(CallbackOnCompleted, nullptr)) callback();
}
