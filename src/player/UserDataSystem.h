#pragma once

#include "engine/core/Lifetime.h"
#include "player/records/PlayerBuild.h"
#include "player/store/DeviceRecords.h"
#include "player/store/PlayerArena.h"
#include "player/store/PlayerArousal.h"
#include "player/store/PlayerBuffs.h"
#include "player/store/PlayerDungeons.h"
#include "player/store/PlayerGoods.h"
#include "player/store/PlayerGrowth.h"
#include "player/store/PlayerLinks.h"
#include "player/store/PlayerMessages.h"
#include "player/store/PlayerProgress.h"
#include "player/store/PlayerQuests.h"
#include "player/store/PlayerRankings.h"
#include "player/store/PlayerShop.h"
#include "player/store/RunningBattle.h"

/// The client's mirror of what the server holds for the player. Replies write totals into it, a few local operations
/// move it between replies, and screens subscribe to it. Cards, equipment, souls, advancement options and arousal
/// slots come from `PlayerBuild`.
///
/// It is made of one part for each feature, each with its header and source in store/. A file that uses only some
/// parts includes their headers and reaches them with `UserData<Part>()`; this class is for code that needs the whole
/// account, such as starting and clearing it.
///
/// Lookups hand out the stored record itself. `Find` gives null when there is none. `Get` never gives null: it adds
/// the record, or where marked "or blank" returns one that is not stored.
class UserDataSystem : public PlayerBuild,
                       public Lifetime,
                       public PlayerGoods,
                       public PlayerGrowth,
                       public PlayerLinks,
                       public PlayerArousal,
                       public PlayerProgress,
                       public RunningBattle,
                       public DeviceRecords,
                       public PlayerQuests,
                       public PlayerShop,
                       public PlayerMessages,
                       public PlayerDungeons,
                       public PlayerRankings,
                       public PlayerArena,
                       public PlayerBuffs {
public:
    /// Builds the presets and slots that every account starts with.
    void InitUserData();
    /// Makes the main hero follow the level, experience and arousal preset. Runs at each game load.
    void LoadUserData();
    /// Forgets the account, so that nothing of it shows in the next one. The buff lists are `ZunBuffSystem`'s to clear.
    void ClearUserData();

private:
    /// The subscriptions of the latest game load.
    Lifetime gameLoad_;
};
