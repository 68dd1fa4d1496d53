/*
 * Defines `UserData<Part>()` in one place, by converting the game's whole `UserDataSystem` to the
 * base class asked for. Callers need only the header of their part.
 */
#include "player/UserDataPart.h"

#include "framework/GameRoot.h"
#include "player/UserDataSystem.h"

// A new part needs two things: to be a public base of `UserDataSystem`, or the conversion does not
// compile, and a line in the list below.
template <class Part>
Part& UserData() {
    return GameRoot::Instance().UserData();
}

// The parts that UserDataSystem is made of. A part missing here fails to link where it is used.
template PlayerBuild& UserData<PlayerBuild>();
template PlayerGoods& UserData<PlayerGoods>();
template PlayerGrowth& UserData<PlayerGrowth>();
template PlayerLinks& UserData<PlayerLinks>();
template PlayerArousal& UserData<PlayerArousal>();
template PlayerProgress& UserData<PlayerProgress>();
template RunningBattle& UserData<RunningBattle>();
template DeviceRecords& UserData<DeviceRecords>();
template PlayerQuests& UserData<PlayerQuests>();
template PlayerShop& UserData<PlayerShop>();
template PlayerMessages& UserData<PlayerMessages>();
template PlayerDungeons& UserData<PlayerDungeons>();
template PlayerRankings& UserData<PlayerRankings>();
template PlayerArena& UserData<PlayerArena>();
template PlayerBuffs& UserData<PlayerBuffs>();
