/*
 * Shows a fight's outcome, the player's league, the win stars and the rewards. The server's reply
 * supplies stars and rewards; a failed reply still gives a full popup, with neither of them.
 */
#include "screens/features/arena/PopupPVPResult.h"

#include "engine/reactive/Timer.h"
#include "engine/render/Image.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "framework/cells/CellItem.h"
#include "screens/features/arena/CellPVPStar.h"
#include "screens/features/arena/League.h"
#include "server/Reply.h"

REGISTER_SCREEN(PopupPVPResult, "UI/Popup/PopupPVPResult");

namespace {

constexpr float kCloseDelay = 2;

}  // namespace

void PopupPVPResult::Show(bool isWin, const Reply& data) {
    SetClosable(false);
    Timer::After(this, kCloseDelay, [this] { SetClosable(true); });
    WinObj->SetActive(isWin);
    LoseObj->SetActive(!isWin);
    League::Draw(League::Own(), *TierIcon, *TierName);
    DrawStars(data.Succeeded() ? data.Int("WinCount") : 0);
    // `VictoryRewardList` is read only after a win with a successful reply; otherwise the empty
    // list hides the whole reward block.
    DrawRewards(data.Succeeded() && isWin ? data.Maps("VictoryRewardList") : std::vector<Reply>{});
}

void PopupPVPResult::SetClosable(bool isClosable) {
    closeBtn->SetInteractable(isClosable);
    TouchText->SetActive(isClosable);
}

void PopupPVPResult::DrawStars(int winCount) {
    for (int win = 1; win <= Stars.Count(); ++win) {
        Stars[win - 1]->Hide();
        // Only the newest star drops in. With a `winCount` of 3, stars 1 and 2 are idle, star 3
        // appears and later ones stay hidden.
        if (win <= winCount) Stars[win - 1]->Show(/*isIdle=*/win != winCount);
    }
}

void PopupPVPResult::DrawRewards(const std::vector<Reply>& rewards) {
    ObjRewards->SetActive(!rewards.empty());
    for (int i = 0; i < CellItems.Count(); ++i) {
        CellItem& cell = *CellItems[i];
        cell.SetActive(i < std::ssize(rewards));
        // Cells past the end of the list were just switched off, and skipping them keeps
        // `rewards[i]` in range. Rewards beyond the number of cells are not drawn.
        if (!cell.ActiveSelf()) continue;
        cell.InitDraw();
        cell.DrawInfo(rewards[i].Enum<Config::TYPE_ITEM>("Type"), rewards[i].Int("Index"), rewards[i].Amount("Count"));
    }
}
