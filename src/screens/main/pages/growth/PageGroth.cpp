/*
 * Fills the growth page with a row per base stat and keeps the rows in step with the gold total,
 * the chosen tab and the upgrade state. Tab clicks and gold changes both end in DrawInfo, which
 * does nothing while an upgrade is under way. Coming back from a pause takes its own path: the
 * rows stop taking presses, the server is asked for the levels, and the rows open again
 * afterwards.
 */
#include "screens/main/pages/growth/PageGroth.h"

#include "engine/core/Format.h"
#include "engine/reactive/Timer.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "framework/popups/LoadingHold.h"
#include "framework/screens/UIHelper.h"
#include "player/store/PlayerGoods.h"
#include "screens/main/pages/growth/CellStatUpgrade.h"
#include "server/requests/HeroRequests.h"

REGISTER_COMPONENT(PageGroth);

namespace {

using Config::ToInt;
using Config::TYPE_GROTH;

constexpr double kResyncSettleSeconds = 0.8;

}  // namespace

void PageGroth::Init() {
    for (int stat = 0; stat < ToInt(Config::TYPE_STAT_BASE::END); ++stat) {
        _cellItemList.Add().Create(*this, static_cast<Config::TYPE_STAT_BASE>(stat));
    }
    // A hidden page skips this redraw; Show draws again through OnClickTab.
    UserData<PlayerGoods>().Gold.Changed().Subscribe(this, [this] {
        if (ActiveInHierarchy()) DrawInfo();
    });
}

void PageGroth::OnStart() {
    for (int tab = 0; tab < TabToggles.Count(); ++tab) {
        // The toggle's position is cast to the tab value, so the toggles must stand in the order
        // of TYPE_GROTH.
        TabToggles[tab]->PointerClick().Subscribe(this, [this, tab] { OnClickTab(static_cast<TYPE_GROTH>(tab)); });
    }
    GameRoot::Instance().PauseCallback(this, [this](bool paused) {
        if (!paused && ActiveInHierarchy()) ResyncAfterPause();
    });
}

void PageGroth::Show() {
    OnClickTab(TYPE_GROTH::X1);
}

void PageGroth::OnClickTab(TYPE_GROTH type) {
    TypeGroth = type;
    DrawTab(type);
    DrawInfo();
}

void PageGroth::DrawTab(TYPE_GROTH type) {
    TabToggles[ToInt(type)]->SetIsOn(true);
    for (int tab = 0; tab < TextToggles.Count(); ++tab) {
        TextToggles[tab]->SetText(Format("x{0}", CellStatUpgrade::StatGrothLevel(static_cast<TYPE_GROTH>(tab))));
    }
}

void PageGroth::DrawInfo() {
    if (isUpgradeState_) return;
    for (CellStatUpgrade* row : _cellItemList) row->DrawInfo(TypeGroth);
}

void PageGroth::UpGradeBlock() {
    for (CellStatUpgrade* row : _cellItemList) row->BtnUpgrade->SetInteractable(false);
}

void PageGroth::FinishUpgrade() {
    // The state is cleared first, because DrawInfo returns at once while it is set.
    UpGradeState(false);
    DrawInfo();
}

void PageGroth::SettingPointEvent(bool isAble, bool initMaster) {
    for (CellStatUpgrade* row : _cellItemList) row->PointEvent(isAble, initMaster);
}

void PageGroth::ResyncAfterPause() {
    // Presses not yet sent are taken back before the request goes out, so none is still pending
    // when the levels arrive.
    SettingPointEvent(false, false);
    UpGradeBlock();

    // The levels settle for a moment after the reply, and the player waits for them too.
    const auto resume = [this, cover = LoadingHold::Cover()] {
        cover.Release();
        SettingPointEvent(true, true);
        FinishUpgrade();
    };
    // The first callback waits 0.8 seconds before resume and the second runs it at once, so either
    // way the cover is lifted and the rows take presses again.
    Server<HeroRequests>().SendGetUseAbilityData(
        {this, [this, resume] { Timer::After(this, kResyncSettleSeconds, resume); }, resume});
}
