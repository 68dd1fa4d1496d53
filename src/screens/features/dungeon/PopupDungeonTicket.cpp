/*
 * Lets the player choose how many tickets to spend on a stage, then starts the battle or sweeps
 * the stage. The choice is held by the slider, by Ticket and by _ticket. A slide sets Ticket,
 * whose change runs DrawSelection, and that stores _ticket and redraws the texts and buttons. Play
 * hands the choice to DungeonEntry, while Sweep records it in RunningBattle, opens the progress
 * screen and sends the request. Both first check the season that Show remembered.
 */
#include "screens/features/dungeon/PopupDungeonTicket.h"

#include "engine/core/Format.h"
#include "engine/render/Image.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "framework/CountColor.h"
#include "framework/Utility.h"
#include "framework/UtilityUI.h"
#include "framework/screens/UIHelper.h"
#include "player/store/PlayerDungeons.h"
#include "player/store/RunningBattle.h"
#include "screens/features/dungeon/DungeonEntry.h"
#include "screens/features/dungeon/PopupDungeonClear.h"
#include "screens/features/dungeon/PopupDungeonFloors.h"
#include "screens/features/dungeon/PopupDungeonSkipProgress.h"
#include "screens/main/pages/HUDBottom.h"
#include "screens/main/pages/battle/PageBattle.h"
#include "server/requests/BattleRequests.h"
#include "tables/Tables.h"
#include "tables/rows/Define.h"
#include "tables/rows/StageTables.h"

REGISTER_SCREEN(PopupDungeonTicket, "UI/Popup/PopupDungeonTicket");

using Config::TYPE_DUNGEON;

void PopupDungeonTicket::OnCreate() {
    UIBase::OnCreate();
    BtnConfirm->OnClick(this, [this] { Play(); });
    BtnConfirmBattle->OnClick(this, [this] { Play(); });
    BtnConfirmSkip->OnClick(this, [this] { Sweep(); });
    Ticket.Changed().Subscribe(this, [this](int ticket) { DrawSelection(ticket); });
    BarTicket->Changed().Subscribe(this, [this](float value) { OnSlide(value); });
    // The count buttons move the slider and leave Ticket alone, so their changes take the same
    // path through OnSlide as a drag. With a maximum of 3 and 3 chosen, the minimum of 3 and 4
    // keeps the slider at 3.
    BtnTicketIncrease->OnClick(this, [this] { BarTicket->SetValue(std::min(MaxTicket(), Ticket.Get() + 1)); });
    BtnTicketDecrease->OnClick(this, [this] { BarTicket->SetValue(std::max(1, Ticket.Get() - 1)); });
    BtnTicketMax->OnClick(this, [this] { BarTicket->SetValue(MaxTicket()); });
}

void PopupDungeonTicket::Show(TYPE_DUNGEON type, int floor, int stage, bool isSkip, bool isAD) {
    _type = type;
    _floor = floor;
    _stage = stage;
    _isClear = isSkip;
    _isAD = isAD;
    _seasonIdx = UserData<PlayerDungeons>().GetUserDungeonInfo(type)->SeasonIdx;
    // Narrowing the range can move the slider, and with it the selection.
    BarTicket->SetRange(0, MaxTicket());
    // Relies on the type and the cleared flag set above, because it asks both IsSkip and
    // MaxTicket. The count becomes 0 only for a cleared stage with nothing to spend, and 1
    // otherwise.
    ResetTicket();
    DrawInfo();
}

void PopupDungeonTicket::Hide() {
    UIBase::Hide();
    ResetTicket();
}

int PopupDungeonTicket::MaxTicket() const {
    // With 12 tickets owned and a limit of 10, the result is 10. The minimum is taken before the
    // cast, so the amount owned is already capped when it is narrowed to int.
    return static_cast<int>(std::min(DungeonEntry::Price(_type).owned, Zun::Define::Count("dungeon_skip_max")));
}

void PopupDungeonTicket::DrawInfo() {
    const DungeonEntry::Price price(_type);
    const Sprite icon = UtilityUI::ItemImg(price.item.Type, price.item.Index);
    ImgTicket->SetSprite(icon);
    ImgTicketSkip->SetSprite(icon);
    TextTicket->SetText(FormatValue(price.owned));
    TextTicket->SetColor(CountColor(price.IsAffordable()));
    // Set silently so that OnSlide does not run in the middle of the redraw.
    BarTicket->SetValueSilently(_ticket);
    // Notifies even when the number is unchanged, because the tickets owned may have changed and
    // DrawSelection has to redraw the price and the buttons.
    Ticket.SetAndNotify(_ticket);
    ObjMiddleTicketCount->SetActive(IsSkip());
    ObjBottomTicketCount->SetActive(IsSkip());
    ObjMiddleDungeonStand->SetActive(!IsSkip());
    ObjBottomDungeonStand->SetActive(!IsSkip());
}

void PopupDungeonTicket::DrawSelection(int ticket) {
    _ticket = ticket;
    const DungeonEntry::Price price(_type);
    TextTicketSkipCount->SetText(FormatValue(ticket));
    BtnConfirmSkip->SetInteractable(price.IsAffordable());
    // This button starts a battle for exactly one ticket, so choosing 2 or more disables it.
    BtnConfirmBattle->SetInteractable(price.IsAffordable() && ticket == 1);
    BtnConfirm->SetInteractable(price.IsAffordable());
    TextTicketSkip->SetColor(CountColor(price.IsAffordable()));
    TextTicketSkip->SetText(Format("({0} / {1})", ticket, price.owned));
}

void PopupDungeonTicket::OnSlide(float value) {
    // A stage not yet cleared is played with one ticket, so slider changes are ignored there.
    if (!IsSkip()) return;
    // The cast drops the fraction, so 2.7 chooses 2.
    if (value > 0) return Ticket.Set(static_cast<int>(value));
    // The slider's range starts at 0, but 0 is no choice: the handle goes back to the last count
    // without another notification.
    BarTicket->SetValueSilently(_ticket);
}

void PopupDungeonTicket::Play() {
    if (!DungeonEntry::CheckSeason(_type, _seasonIdx) || !DungeonEntry::Check()) return;
    DungeonEntry::Start({.TypeDungeon = _type,
                         .DungeonFloor = _floor,
                         .DungeonStage = _stage,
                         .DungeonPlayTicket = _ticket,
                         .DungeonAD = _isAD,
                         .DungeonSeasonIdx = _seasonIdx});
    // Comes after Start has been given its values, since hiding resets _ticket.
    Hide();
}

void PopupDungeonTicket::Sweep() {
    if (!DungeonEntry::CheckSeason(_type, _seasonIdx)) return;
    // Floor, stage and ticket count are recorded here; SendSweep passes on only the type and the
    // kills.
    UserData<RunningBattle>().DungeonBattleData.SetDungeonBattleData(_type, _floor, _stage, _ticket,
                                                                     /*skip=*/true, _isAD, _seasonIdx);
    // The kills are rolled while the lambda is being built, before the Hide below sets _ticket
    // back. Rolled later, a sweep of 3 tickets could earn the rolls of just one.
    UIHelper::OpenUI<PopupDungeonSkipProgress>([this, bonusKills = RollBonusKills()](auto&) { SendSweep(bonusKills); });
    Hide();
}

std::map<int, int> PopupDungeonTicket::RollBonusKills() const {
    if (_type != TYPE_DUNGEON::DEFENSE) return {};
    const Zun::DungeonData row = Zun::GetTable<Zun::Dungeon>().GetData({_floor, _stage});
    int kills = 0;
    // Every ticket brings its own rolls: a skip_reward_cnt of 2 with 3 tickets makes 6, each
    // passing or failing separately.
    for (int roll = 0; roll < row.skip_reward_cnt * _ticket; ++roll)
        if (Zun::Utility::CheckRate(row.skip_reward_prob)) ++kills;
    // The entry is returned even when no roll succeeded, with 0 kills.
    return {{row.skip_monster_idx, kills}};
}

void PopupDungeonTicket::SendSweep(const std::map<int, int>& bonusKills) {
    // The request is sent from inside this callback, so the result screen is at hand and marked as
    // cleared before the server is asked.
    GameRoot::Instance().UISystem().GetUI<PopupDungeonClear>([this, bonusKills](PopupDungeonClear& result) {
        result.SetIsClear(true);
        Server<BattleRequests>().SendUpdateDungeonStage(
            _type, /*clear=*/true, bonusKills, /*remainingHp=*/0,
            {this, [this] { OnSweepConfirmed(); }, UIHelper::CloseUI<PopupDungeonSkipProgress>});
    });
}

void PopupDungeonTicket::OnSweepConfirmed() {
    DrawInfo();
    // Either screen may be absent or inactive, and is redrawn only if it is there and active.
    if (auto* floors = UIHelper::GetUI<PopupDungeonFloors>(); floors && floors->ActiveSelf()) floors->DrawInfo();
    if (auto* menu = UIHelper::GetUI<HUDBottom>(); menu && menu->ActiveSelf()) menu->HUDPageBattle->Show();
}
