/*
 * Draw puts the screen into one of three states: the countdown while a season has seconds left,
 * the cover when it has none, and neither for a kind without seasons. While the countdown shows, a
 * subscription rewrites its text as the seconds change.
 */
#include "screens/features/dungeon/SeasonCountdown.h"

#include "engine/text/Label.h"
#include "framework/GameRoot.h"
#include "framework/LocalizeExtention.h"
#include "framework/UtilityUI.h"
#include "player/store/PlayerDungeons.h"

void SeasonCountdown::Draw(Config::TYPE_DUNGEON type) {
    const auto season = UserData<PlayerDungeons>().GetUserDungeonInfo(type);
    // The arena counts as seasonal whatever its record says.
    const bool hasSeason = type == Config::TYPE_DUNGEON::PVP || season->IsSeasonDungeon();
    const bool isRunning = hasSeason && season->RemainingSeconds.Get() > 0;
    text_->SetActive(isRunning);
    ObjDim->SetActive(hasSeason && !isRunning);

    // Ends the subscription of the previous Draw. It has to come before the early return, or a
    // kind shown earlier would go on writing to the hidden label.
    _objSeason.Renew();
    if (!isRunning) return;
    season->RemainingSeconds.Subscribe(_objSeason, [this](int seconds) {
        text_->SetText(Zun::GetString("common_season_end_date") +
                       UtilityUI::GetTimeStringFormattingByLocalize(seconds));
    });
}
