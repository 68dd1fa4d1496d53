/*
 * Switches a tab between its normal, pressed and selected looks. DrawLook resets the icon's scale
 * and the nodes, and the pressed look is laid over that. A press alone selects nothing, as _isOn
 * changes only in SetIsOn.
 */
#include "screens/main/pages/CellTabBottom.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/Toggle.h"

REGISTER_COMPONENT(CellTabBottom);

namespace {

constexpr float kPressedScale = 1.2f;
constexpr float kPressSeconds = 0.2f;

}  // namespace

void CellTabBottom::OnCreate() {
    ToggleTab = GetComponent<Toggle>();
    ToggleTab->PointerDown().Subscribe(this, [this] { OnPointerDown(); });
    ToggleTab->PointerUp().Subscribe(this, [this] { OnPointerUp(); });
}

void CellTabBottom::SetIsOn(bool isOn) {
    DrawLook(isOn);
    ToggleTab->SetIsOnSilently(isOn);
    _isOn = isOn;
}

void CellTabBottom::OnPointerDown() {
    if (_isOn) return;
    DrawLook(false);
    // Has to follow DrawLook, which shows the title of an unselected tab.
    ShowTitle(false);
    Tweens::Scale(*ImgIconOff, kPressedScale, kPressSeconds);
}

void CellTabBottom::OnPointerUp() {
    if (!_isOn) DrawLook(false);
}

void CellTabBottom::DrawLook(bool selected) {
    // A scale tween still running would overwrite the reset below.
    Tweens::Kill(ImgIconOff.Get());
    ImgIconOff->SetScale(1);
    ShowTitle(!selected);
    ShowPressBg(selected);
    ShowPressIcon(selected);
}

void CellTabBottom::ShowPressBg(bool isShow) {
    ImgBgOn->SetActive(isShow);
    ImgBgOff->SetActive(!isShow);
}

void CellTabBottom::ShowPressIcon(bool isShow) {
    ImgIconOn->SetActive(isShow);
    ImgIconOff->SetActive(!isShow);
}
