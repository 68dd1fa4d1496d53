/*
 * Logs "pop" when shown; a tap on BtnYes starts the review, logs "accept" and hides the popup.
 */
#include "app/services/PopupReview.h"

#include "app/services/PluginSystem.h"
#include "engine/ui/Button.h"
#include "framework/GameRoot.h"
#include "framework/analytics/ZunAnalyticsProp.h"
#include "player/analytics/Milestones.h"

REGISTER_SCREEN(PopupReview, "UI/Popup/PopupReview");

using ZunAnalyticsProp::LogType;

void PopupReview::OnCreate() {
    UIBase::OnCreate();
    BtnYes->OnClick(this, [this] { OnClickReview(); });
}

void PopupReview::ShowPopup() {
    ZunAnalyticsProp::LogEventWithParameter(LogType::REVIEW, "pop", StageAndLevelParameters());
}

void PopupReview::OnClickReview() {
    // This may open the store page in place of the rating dialog, so "accept" counts taps and not
    // ratings given.
    GameRoot::Instance().PluginSystem().StartReview();
    ZunAnalyticsProp::LogEventWithParameter(LogType::REVIEW, "accept", StageAndLevelParameters());
    Hide();
}
