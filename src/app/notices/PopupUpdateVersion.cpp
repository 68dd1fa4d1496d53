/*
 * Both buttons go through Open, which disables the tapped one, schedules its return and hands the
 * link to LinkOpener.
 */
#include "app/notices/PopupUpdateVersion.h"

#include "engine/reactive/Timer.h"
#include "engine/ui/Button.h"
#include "platform/LinkOpener.h"
#include "platform/Settings.h"

REGISTER_SCREEN(PopupUpdateVersion, "UI/Popup/PopupUpdateVersion");

namespace {

constexpr double kRestSeconds = 5;

}  // namespace

void PopupUpdateVersion::OnCreate() {
    UIBase::OnCreate();
    BtnInfo->OnClick(this, [this] { Open(*BtnInfo, Settings::Current().CommunityLink()); });
    BtnUpdate->OnClick(this, [this] { Open(*BtnUpdate, Settings::Current().StoreLink()); });
}

void PopupUpdateVersion::Open(Button& button, const std::string& link) {
    button.SetInteractable(false);
    // The callback holds a reference to the button, so the timer is owned by that button and not
    // by the popup.
    Timer::After(button, kRestSeconds, [&button] { button.SetInteractable(true); });
    LinkOpener::Current().Open(link);
}
