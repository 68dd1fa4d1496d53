// The boss's hit points, as a stack of bars that break one by one.

#include "battle/formulas/BattleRelated.h"
#include "engine/animation/Animator.h"
#include "engine/core/Format.h"
#include "engine/reactive/Timer.h"
#include "engine/render/Image.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Slider.h"
#include "framework/ConfigAsset.h"
#include "framework/GameRoot.h"
#include "player/store/RunningBattle.h"
#include "screens/main/hud/HUDMain.h"

namespace {

// A step outlasts both the 0.1 seconds of a break and the 0.2 of a slide, so each movement ends
// before the next step starts.
constexpr double kStepSeconds = 0.3;
constexpr float kBreakSeconds = 0.1f;

}  // namespace

int HUDMain::BossBarCount() const {
    // Never more than the sliders that exist, which makes this the bound for indexing the bar
    // lists.
    return std::clamp(BattleRelated::BossHpRepeatValue(), 0, BarBossHp.Count());
}

void HUDMain::ShowBossAttribute(bool isShow, int type) {
    if (isShow) ImgBossAttribute->SetSprite(Config::GetUIImage(Format("common_icon_attribute_{0}", type)));
    ImgBossAttribute->SetActive(isShow);
}

void HUDMain::DrawBossLifeCount(int count) {
    ImgBossLifeCount->SetSprite(Config::GetUIImage(Format("Boss_Hp_Count_0{0}", std::clamp(count, 0, BossBarCount()))));
}

void HUDMain::InitBossHp() {
    // Setting the share to 1 below notifies SettingBossHp, which must not queue steps during the
    // reset. Renewing boss_ drops those still waiting for the previous boss.
    IsBossInit = false;
    boss_.Renew();
    DrawBossLifeCount(BossBarCount());
    UserData<RunningBattle>().UIBattleBarBossCurrent.Set(1);
    for (int i = 0; i < BarBossHp.Count(); ++i) {
        // A slide still running would overwrite the full value, or hide the bar when it completes.
        Tweens::Kill(BarBossHp[i]);
        BarBossHp[i]->SetValue(1);
        BarBossHp[i]->SetActive(i < BossBarCount());
        ImgBossHpDamage[i]->SetFillAmount(1);
        AnimBossLife[i]->SetBool(Config::ANIM_ON, false);
    }
    IsBossInit = true;
}

void HUDMain::SettingBossHp(float per) {
    if (!IsBossInit) return;
    const RunningBattle& user = UserData<RunningBattle>();
    const int current = user.BossCurrentRepeatCount - 1;

    int steps = 0;
    const auto queue = [&](Action step) {
        Timer::After(boss_, ++steps * kStepSeconds, WhileAlive(session_, std::move(step)));
    };
    // Breaks the lost bars from the top, then draws the one in play. Going from 3 to 1 breaks bars
    // 2 and 1 at 0.3 and 0.6 seconds and draws bar 0 at 0.9.
    for (int i = user.BossBeforeRepeatCount - 1; i > current && i >= 0; --i) queue([this, i] { BreakBossBar(i); });
    queue([this, current, per] { DrawBossBar(current, per); });
}

void HUDMain::BreakBossBar(int index) {
    // The count drops even for a bar beyond those on screen, so it comes before the check.
    DrawBossLifeCount(--UserData<RunningBattle>().UIBossRepeatCount);
    if (index >= BossBarCount()) return;
    AnimBossLife[index]->SetBool(Config::ANIM_ON, true);
    Slider* bar = BarBossHp[index];
    Tweens::Slide(*bar, 0, kBreakSeconds).OnComplete([bar] { bar->SetActive(false); });
}

void HUDMain::DrawBossBar(int index, float per) {
    // A late step must not refill a bar that a later hit has broken.
    if (index < 0 || index >= BossBarCount() || AnimBossLife[index]->GetBool(Config::ANIM_ON)) return;
    // The damage image keeps the fill from before the hit, so it is set ahead of the slide.
    ImgBossHpDamage[index]->SetFillAmount(BarBossHp[index]->GetValue());
    Tweens::Slide(*BarBossHp[index], per, kBarSeconds);
    AnimBossHpDamage[index]->SetTrigger(Config::ANIM_ON);
    // The last bar emptied by a hit is marked broken here, so later steps leave it alone.
    if (index == 0 && per == 0) AnimBossLife[0]->SetBool(Config::ANIM_ON, true);
}
