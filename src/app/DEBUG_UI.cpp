/*
 * Shows the gold and experience held as they change, and works out what each server total added
 * since the one before. Both gains go through one helper, which keeps the last total in the field
 * passed to it. A change of chapter or stage clears both totals and their lines.
 */
#include "app/DEBUG_UI.h"

#include "engine/core/Format.h"
#include "engine/text/Label.h"
#include "framework/GameRoot.h"
#include "player/store/PlayerGoods.h"
#include "player/store/PlayerProgress.h"
#include "player/store/RunningBattle.h"

REGISTER_COMPONENT(DEBUG_UI);

namespace {

void DrawGain(Label& label, std::string_view goods, BigInt& previous, const BigInt& total) {
    const int kills = std::max(UserData<RunningBattle>().DebugDeathCount.Get(), 1);
    // A previous total of 0 means there is nothing to compare with, so the first report only sets
    // the baseline. After it, 1000 then 1600 with 3 kills shows 200 for one kill and 600 for the
    // 3. The count is at least 1, which keeps the division valid.
    if (previous != BigInt(0)) {
        const BigInt gain = total - previous;
        label.SetText(Format("{3} 획득량(서버 연산)(1회) : {0}\n{3} 획득량(서버 연산)({1}회) : {2}",
                             gain / BigInt(kills), kills, gain, goods));
    }
    previous = total;
}

}  // namespace

DEBUG_UI::~DEBUG_UI() {
    // A newer overlay may have taken the pointer already, and must keep it.
    if (instance == this) instance = nullptr;
}

void DEBUG_UI::OnStart() {
    const PlayerGoods& goods = UserData<PlayerGoods>();
    const PlayerProgress& progress = UserData<PlayerProgress>();
    goods.Gold.Subscribe(this, [this](uint64_t gold) { TextMoney->SetText(Format("현재 골드량 : {0}", gold)); });
    goods.Exp.Subscribe(this, [this](uint64_t exp) { TextExp->SetText(Format("현재 경험치량 : {0}", exp)); });
    progress.BattleChapter.Subscribe(this, [this] { ResetServerCalcUI(); });
    progress.BattleStage.Subscribe(this, [this] { ResetServerCalcUI(); });
}

void DEBUG_UI::UpdateGoldUI(uint64_t total) {
    DrawGain(*TextEarnGoldFromServerCalc, "골드", prevGold, BigInt(total));
}

void DEBUG_UI::UpdateExpUI(uint64_t total) {
    DrawGain(*TextEarnExpFromServerCalc, "경험치", prevExp, BigInt(total));
}

void DEBUG_UI::ResetServerCalcUI() {
    prevGold = prevExp = BigInt(0);
    TextEarnGoldFromServerCalc->SetText("");
    TextEarnExpFromServerCalc->SetText("");
}
