/*
 * Draws the table of level bands for a gold or experience dungeon, and the button for the next
 * entry. `DrawInfo` stores the type first, because both drawing steps and the later taps read it.
 * `DrawLevelBands` keeps the floor and stage of the player's band, which a free or ad run, or the
 * ticket popup, then receives. Which payment comes next is decided by `DungeonEntry`; the buttons
 * only reflect its answer.
 */
#include "screens/features/dungeon/CellDungeonGoldEXP.h"

#include "engine/core/Format.h"
#include "engine/core/Strings.h"
#include "engine/render/Image.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "framework/CountColor.h"
#include "framework/LocalizeExtention.h"
#include "framework/UtilityUI.h"
#include "framework/screens/UIHelper.h"
#include "player/store/PlayerGrowth.h"
#include "screens/features/dungeon/DungeonLook.h"
#include "screens/features/dungeon/PopupDungeonTicket.h"
#include "tables/rows/StageTables.h"

REGISTER_COMPONENT(CellDungeonGoldEXP);

namespace {

/// The first band that reaches up to `level`, or else the last; null when there are none.
const Zun::DungeonData* BandOf(const std::vector<const Zun::DungeonData*>& bands, int level) {
    // `floor` is the highest level of a band, so the rows must come in rising order. With bands up
    // to 10, 20 and 30, level 11 falls in the second and level 45 in the last.
    for (const Zun::DungeonData* band : bands)
        if (band->floor >= level) return band;
    return bands.empty() ? nullptr : bands.back();
}

}  // namespace

void CellDungeonGoldEXP::OnCreate() {
    BtnFree->OnClick(this, [this] { OnClick(BTN_TYPE::FREE); });
    BtnAD->OnClick(this, [this] { OnClick(BTN_TYPE::AD); });
    BtnTicket->OnClick(this, [this] { OnClick(BTN_TYPE::TICKET); });
}

void CellDungeonGoldEXP::DrawInfo(Config::TYPE_DUNGEON type) {
    _type = type;
    DrawLevelBands();
    DrawNextEntry();
}

void CellDungeonGoldEXP::DrawLevelBands() {
    const auto bands = DungeonLook::RowsOf(_type);
    const Zun::DungeonData* own = BandOf(bands, UserData<PlayerGrowth>().Level.Get());
    // With no rows for the type, floor and stage become 0 and the table stays empty.
    _floor = own ? own->floor : 0;
    _stage = own ? own->stage : 0;

    std::vector<std::string> lines;
    int lowestLevel = 1;
    for (const Zun::DungeonData* band : bands) {
        // A row holds only its highest level, so the lowest is carried over from the row before:
        // tops of 10 and 20 give lines for 1 to 10 and 11 to 20.
        const std::string line = Format(Zun::GetString("common_dungeon_goods_lv_correction"), lowestLevel, band->floor,
                                        DungeonLook::RewardPerKill(_type, *band));
        // Comparing pointers is enough to find the player's line, as `own` was taken from this
        // same list.
        lines.push_back(band == own ? Format("<color=#FFD54A>{0}</color>", line) : line);
        lowestLevel = band->floor + 1;
    }
    TextLevelInfo->SetText(Strings::Join(lines, "\n"));
}

void CellDungeonGoldEXP::DrawNextEntry() {
    const auto next = DungeonEntry::NextEntryOf(_type);
    // `payment` has a single value, so at most one of the three buttons is visible. That is why
    // the free and ad labels can share one caption below.
    BtnFree->SetActive(next.payment == BTN_TYPE::FREE);
    BtnAD->SetActive(next.payment == BTN_TYPE::AD);
    BtnTicket->SetActive(next.payment == BTN_TYPE::TICKET);
    TextFree->SetText(next.caption);
    TextAD->SetText(next.caption);

    const DungeonEntry::Price price(_type);
    ImgTicket->SetSprite(UtilityUI::ItemImg(price.item.Type, price.item.Index));
    TextTicketCount->SetText(Format(Zun::GetString("common_count"), price.item.Count, price.owned));
    TextTicketCount->SetColor(CountColor(price.IsAffordable()));
    // A ticket entry that the player cannot afford stays visible with its price but takes no taps.
    BtnTicket->SetInteractable(price.IsAffordable());
}

void CellDungeonGoldEXP::OnClick(BTN_TYPE button) {
    if (button == BTN_TYPE::FREE && DungeonEntry::Check()) StartRun(/*isAD=*/false);
    // The check comes before the ad, so a run refused at the tap costs the player no viewing.
    if (button == BTN_TYPE::AD && DungeonEntry::Check())
        DungeonEntry::WatchAd(GameRoot::Instance().Session(), _type, [this] { StartRun(/*isAD=*/true); });
    // No run starts from here: the popup gets the band's floor and stage and takes over.
    if (button == BTN_TYPE::TICKET) {
        UIHelper::OpenUI<PopupDungeonTicket>([this](PopupDungeonTicket& ticket) {
            ticket.Show(_type, _floor, _stage, /*isSkip=*/false, /*isAD=*/false);
        });
    }
}

void CellDungeonGoldEXP::StartRun(bool isAD) const {
    // Free and ad runs both go in as one play; `DungeonAD` is the only field that tells them
    // apart.
    DungeonEntry::Start({.TypeDungeon = _type,
                         .DungeonFloor = _floor,
                         .DungeonStage = _stage,
                         .DungeonPlayTicket = 1,
                         .DungeonAD = isAD});
}
