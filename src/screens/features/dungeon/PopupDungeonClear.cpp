/*
 * Shows how a dungeon run ended and offers the next one. Show reads the run from RunningBattle and
 * takes one of two paths: gold and experience runs show kills and a total, the others a list of
 * rewards. The next run either goes through the ticket popup or starts at once with the same
 * settings, free or for an ad. The battle's callback is held until the popup is confirmed or
 * hidden, and is given up by whichever comes first. SetIsClear belongs before Show, because
 * drawing the buttons reads it.
 */
#include "screens/features/dungeon/PopupDungeonClear.h"

#include <utility>

#include "engine/core/Format.h"
#include "engine/reactive/Timer.h"
#include "engine/render/Image.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "framework/CountColor.h"
#include "framework/LocalizeExtention.h"
#include "framework/Utility.h"
#include "framework/UtilityUI.h"
#include "framework/screens/UIHelper.h"
#include "player/store/PlayerDungeons.h"
#include "player/store/RunningBattle.h"
#include "screens/features/dungeon/CellDungeonItem.h"
#include "screens/features/dungeon/DungeonLook.h"
#include "screens/features/dungeon/PopupDungeonTicket.h"
#include "tables/Tables.h"
#include "tables/rows/StageTables.h"

REGISTER_SCREEN(PopupDungeonClear, "UI/Popup/PopupDungeonClear");

using namespace Config;
using Zun::GetString;

namespace {

// Returns a reference into the store, so what it shows changes as soon as another run is started.
const DungeonBattleData& Run() {
    return UserData<RunningBattle>().DungeonBattleData;
}

Zun::DungeonData RowOfRun() {
    return Zun::GetTable<Zun::Dungeon>().GetData({Run().DungeonFloor, Run().DungeonStage});
}

// Has the same form as a reward item, so that it can be compared with the items won.
ItemInfo FirstClearReward() {
    const Zun::DungeonData row = RowOfRun();
    return {static_cast<TYPE_ITEM>(row.first_d_type), row.first_d_idx, static_cast<uint64_t>(row.first_d_value)};
}

bool IsGoods(const ItemInfo& item, TYPE_GOODS goods) {
    return item.Type == TYPE_ITEM::GOODS && item.Index == ToInt(goods);
}

// Takes the first entry of this kind and does not add up several; the result is "0" when there is
// none.
std::string TotalOf(const PopupDungeonClear::Items& items, TYPE_GOODS goods) {
    for (const ItemInfo& item : items)
        if (IsGoods(item, goods)) return Zun::Utility::NumberTotalUnitAdd(item.Count);
    return "0";
}

}  // namespace

void PopupDungeonClear::OnCreate() {
    UIBase::OnCreate();
    BtnConfirm->OnClick(this, [this] { OnClickConfirm(); });
    BtnConfirmSkip->OnClick(this, [this] { OnClickConfirm(); });
    BtnNext->OnClick(this, [this] { OnClick(BTN_TYPE::TICKET); });
    BtnNextFree->OnClick(this, [this] { OnClick(BTN_TYPE::FREE); });
    BtnNextAD->OnClick(this, [this] { OnClick(BTN_TYPE::AD); });
}

void PopupDungeonClear::SetIsClear(bool isClear) {
    _isClear = isClear;
    ObjClear->SetActive(isClear);
    ObjFail->SetActive(!isClear);
}

// The callback is moved out before the timer is set, so a second Hide finds nothing to run. The
// timer belongs to the session and not to this popup, which is just closing.
void PopupDungeonClear::Hide() {
    // A frame later, so that a battle started by the same tap comes first.
    if (_callBackConfirm) Timer::NextFrame(GameRoot::Instance().Session(), std::exchange(_callBackConfirm, nullptr));
    UIBase::Hide();
}

void PopupDungeonClear::Show(const Items& itemList, const Items& bonusList, Action callBack) {
    _callBackConfirm = std::move(callBack);
    const bool isHunt = DungeonEntry::IsGoodsDungeon(Run().TypeDungeon);
    // Gold and experience runs never count as swept, whatever DungeonSkip says.
    const bool isSweep = !isHunt && Run().DungeonSkip;
    ObjDungeonBasic->SetActive(!isHunt);
    ObjDungeonGoldExp->SetActive(isHunt);
    ObjDungeonBtns->SetActive(isSweep);
    ObjDungeonSkipBtns->SetActive(!isSweep);
    if (isHunt) {
        DrawHunt(itemList);
        DrawNextHunt();
    } else {
        DrawRewards(itemList, bonusList);
        DrawNextStage();
    }
}

// Items come by value because the list is cut down and reordered here.
void PopupDungeonClear::DrawRewards(Items items, const Items& bonuses) {
    TextGold->SetText(TotalOf(items, TYPE_GOODS::GOLD));
    TextExp->SetText(TotalOf(items, TYPE_GOODS::EXP));
    // Gold and experience have labels of their own, so they leave the list. This must follow the
    // two totals, which still need them.
    std::erase_if(items, [](auto& item) { return IsGoods(item, TYPE_GOODS::GOLD) || IsGoods(item, TYPE_GOODS::EXP); });

    const ItemInfo first = FirstClearReward();
    // The search runs from the back, so of several equal items the last is taken as the
    // first-clear reward. The rotation brings it to the front and keeps the order of the rest: A,
    // B, F, C becomes F, A, B, C.
    if (const auto found = std::find(items.rbegin(), items.rend(), first); found != items.rend())
        std::rotate(items.begin(), found.base() - 1, found.base());

    _cellItems.Draw(items, [&](CellDungeonItem& cell, auto& item) { cell.DrawInfo(item, item == first, false); });
    // Bonuses are added behind the drawn items, so they have to come after Draw has set the list.
    for (const ItemInfo& bonus : bonuses) _cellItems.Add().DrawInfo(bonus, /*isFirst=*/false, /*isBonus=*/true);
    ObjNoItems->SetActive(_cellItems.Count() == 0);
}

void PopupDungeonClear::DrawNextStage() {
    const TYPE_DUNGEON type = Run().TypeDungeon;
    const DungeonEntry::Price price(type);
    DrawNextButtons(BTN_TYPE::TICKET);
    TextNext->SetText(GetString("common_follow_enter"));
    TextNextTicket->SetText(Format("({0}/{1})", price.owned, price.item.Count));

    // Copies, because TryGetNextStageInfo moves them on; here just its answer matters.
    int floor = Run().DungeonFloor;
    int stage = Run().DungeonStage;
    const auto season = UserData<PlayerDungeons>().GetUserDungeonInfo(type);
    const bool isOpen = !season->IsSeasonDungeon() || season->IsSeason.Get();
    UtilityUI::SetInteractable(*BtnNext, isOpen && TryGetNextStageInfo(type, floor, stage));
}

void PopupDungeonClear::DrawHunt(const Items& items) {
    const bool isGold = Run().TypeDungeon == TYPE_DUNGEON::GOLD;
    const TYPE_GOODS goods = isGold ? TYPE_GOODS::GOLD : TYPE_GOODS::EXP;
    ImgGoldExpReward->SetSprite(UtilityUI::ItemImg(TYPE_ITEM::GOODS, ToInt(goods)));
    TextGoldExpHuntCount->SetText(FormatValue(Run().DungeonHuntCount));
    // Shows the one currency this kind of dungeon pays; other items in the list are not shown.
    TextGoldExpTotalReward->SetText(TotalOf(items, goods));
    TextGoldExpReward->SetText(
        GetString(isGold ? "common_dungeon_goods_reward_desc" : "common_dungeon_goods_reward_desc2"));
    TextGoldExpAddValue->SetText(DungeonLook::RewardPerKill(Run().TypeDungeon, RowOfRun()));
}

void PopupDungeonClear::DrawNextHunt() {
    const auto next = DungeonEntry::NextEntryOf(Run().TypeDungeon);
    const DungeonEntry::Price price(Run().TypeDungeon);
    DrawNextButtons(next.payment);
    // Both labels get the same caption, since at most one of their buttons is active. It is empty
    // for a paid entry, when both are hidden.
    TextNextFree->SetText(next.caption);
    TextNextAD->SetText(next.caption);
    TextNext->SetText(GetString("common_again_enter"));
    TextNextTicket->SetText(Format("({0}/{1})", price.item.Count, price.owned));
}

// Exactly one of the three buttons is active for FREE, AD or TICKET. The price is drawn in each
// case, even while its button is hidden.
void PopupDungeonClear::DrawNextButtons(BTN_TYPE shown) {
    BtnNextFree->SetActive(shown == BTN_TYPE::FREE);
    BtnNextAD->SetActive(shown == BTN_TYPE::AD);
    BtnNext->SetActive(shown == BTN_TYPE::TICKET);

    const DungeonEntry::Price price(Run().TypeDungeon);
    ImgNextTicket->SetSprite(UtilityUI::ItemImg(price.item.Type, price.item.Index));
    TextNextTicket->SetColor(CountColor(price.IsAffordable()));
    // A failed run cannot lead on through this button, however many tickets are left.
    BtnNext->SetInteractable(IsClear() && price.IsAffordable());
}

bool PopupDungeonClear::TryGetNextStageInfo(TYPE_DUNGEON type, int& floor, int& stage) {
    // The kinds share their keys, so the row after one kind's last can be another kind's.
    const auto moveTo = [&](int nextFloor, int nextStage) {
        const Zun::DungeonData* row = Zun::GetTable<Zun::Dungeon>().Find({nextFloor, nextStage});
        // Floor and stage are written just after this test, so a failed move leaves them as they
        // were and a second one can be tried.
        if (!row || row->idx != ToInt(type)) return false;
        floor = nextFloor;
        stage = nextStage;
        return true;
    };
    if (type == TYPE_DUNGEON::DEFENSE) return moveTo(floor + 1, stage);
    // Tries the next stage first and then stage 1 of the next floor: with no stage 11 on floor 2,
    // 2-10 leads to 3-1.
    if (type == TYPE_DUNGEON::EQUIPMENT) return moveTo(floor, stage + 1) || moveTo(floor + 1, 1);
    // Gold and experience repeat the same entry, so this is true with nothing changed; the arena
    // gets false.
    return DungeonEntry::IsGoodsDungeon(type);
}

void PopupDungeonClear::OnClickConfirm() {
    // The callback is taken out before it runs, so the Hide below cannot queue it again.
    // Confirming runs it at once, and other ways of closing run it a frame later.
    if (const Action callback = std::exchange(_callBackConfirm, nullptr)) callback();
    Hide();
}

void PopupDungeonClear::OnClick(BTN_TYPE button) {
    if (button == BTN_TYPE::TICKET) OpenNextTicket();
    if (button == BTN_TYPE::FREE && DungeonEntry::IsAllowed()) RunAgain(/*isAD=*/false);
    // The ad's answer uses this popup, so it is tied to the time the popup is enabled. Permission
    // is checked before the ad, so that none is watched for a refused entry.
    if (button == BTN_TYPE::AD && DungeonEntry::IsAllowed())
        DungeonEntry::WatchAd(WhileEnabled(), Run().TypeDungeon, [this] { RunAgain(/*isAD=*/true); });
}

void PopupDungeonClear::OpenNextTicket() const {
    const TYPE_DUNGEON type = Run().TypeDungeon;
    int floor = Run().DungeonFloor;
    int stage = Run().DungeonStage;
    // The season is checked first because its refusal shows a toast, while a missing next stage
    // just returns.
    if (!DungeonEntry::CheckSeason(type, Run().DungeonSeasonIdx) || !TryGetNextStageInfo(type, floor, stage)) return;
    UIHelper::OpenUI<PopupDungeonTicket>(
        [=](PopupDungeonTicket& ticket) { ticket.Show(type, floor, stage, /*isSkip=*/false, /*isAD=*/false); });
}

void PopupDungeonClear::RunAgain(bool isAD) {
    DungeonEntry::CloseMenus();
    // A copy is needed: DungeonAD changes, and Start writes to the very record that Run() refers
    // to.
    DungeonBattleData again = Run();
    again.DungeonAD = isAD;
    DungeonEntry::Start(again);
    // CloseMenus hides this popup only when the running battle is a dungeon, so the remaining
    // cases are closed here.
    if (IsShown()) Hide();
}
