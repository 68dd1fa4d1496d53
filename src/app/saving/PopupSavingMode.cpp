/*
 * Shows a few live figures while the world camera draws nothing and frames are drawn less often.
 * Show saves and replaces the camera masks and subscribes to the player data; Hide undoes both.
 * Sliding the bar to its end only switches the option off, and the closing comes from whoever
 * watches that option.
 */
#include "app/saving/PopupSavingMode.h"

#include "engine/core/Format.h"
#include "engine/host/Application.h"
#include "engine/render/Camera.h"
#include "engine/render/SortingLayer.h"
#include "engine/text/Label.h"
#include "engine/ui/ScrollBar.h"
#include "framework/GameRoot.h"
#include "framework/LocalizeExtention.h"
#include "framework/Utility.h"
#include "player/store/DeviceRecords.h"
#include "player/store/PlayerGoods.h"
#include "player/store/PlayerProgress.h"

REGISTER_SCREEN(PopupSavingMode, "UI/Popup/PopupSavingMode");

namespace {

// One frame in three is drawn, so a game running at 60 frames a second draws 20.
constexpr int kFramesPerDrawing = 3;
constexpr uint32_t kLayersStillDrawn = MaskOf(SortingLayer::Popup) | MaskOf(SortingLayer::Top);

}  // namespace

void PopupSavingMode::OnCreate() {
    UIBase::OnCreate();
    BarSlide->PointerDown().Subscribe(this, [this] { TextPush->SetActive(false); });
    // Letting go before the end sends the bar back to 0 and brings the hint back.
    BarSlide->PointerUp().Subscribe(this, [this] { ResetSlide(); });
    // The battle controller watches the option, and closes this screen.
    BarSlide->Changed().Subscribe(this, [](float value) {
        if (value >= 1) UserData<DeviceRecords>().OptionData.OptionSavingMode.SetAndNotify(false);
    });
}

void PopupSavingMode::Show() {
    ResetSlide();
    SettingPowerSavingMode(true);

    // Drops the subscriptions of an earlier Show, so showing twice does not draw each figure
    // twice.
    showing_.Renew();
    UserData<PlayerProgress>().BattleChapter.Subscribe(showing_, [this] { DrawStage(); });
    UserData<PlayerProgress>().BattleStage.Subscribe(showing_, [this] { DrawStage(); });
    UserData<PlayerGoods>().Gold.Subscribe(
        showing_, [this](uint64_t gold) { TextMoney->SetText(Zun::Utility::NumberUnitAdd(gold)); });
    // Groups the thousands: 1234567 is shown as 1,234,567.
    UserData<PlayerGoods>().Exp.Subscribe(showing_,
                                          [this](uint64_t exp) { TextExp->SetText(Format("{0:#,##0}", exp)); });
}

void PopupSavingMode::Hide() {
    showing_.Renew();
    SettingPowerSavingMode(false);
    UIBase::Hide();
}

void PopupSavingMode::ResetSlide() {
    BarSlide->SetValue(0);
    TextPush->SetActive(true);
}

void PopupSavingMode::DrawStage() {
    TextStage->SetText(Format(Zun::GetString("common_stage_info"), UserData<PlayerProgress>().BattleChapter.Get(),
                              UserData<PlayerProgress>().BattleStage.Get()));
}

void PopupSavingMode::SettingPowerSavingMode(bool on) {
    // A repeated call must not get past here: a second "on" would save the reduced masks as the
    // defaults, and an "off" without an "on" would set both masks to 0.
    if (std::exchange(_isOpened, on) == on) return;
    if (on) {
        _defaultCullMask = std::exchange(Camera::World().cullingMask, 0);
        _defaultUICullMask = std::exchange(Camera::Ui().cullingMask, kLayersStillDrawn);
    } else {
        Camera::World().cullingMask = _defaultCullMask;
        Camera::Ui().cullingMask = _defaultUICullMask;
    }
    Application::Current().renderFrameInterval = on ? kFramesPerDrawing : 1;
}
