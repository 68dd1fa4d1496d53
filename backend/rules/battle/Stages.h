#pragma once

#include "backend/rules/Call.h"

// No request says that a stage was cleared. That follows from the kills reported on it, and from reports that come
// from the stage after it.
namespace Backend {

/// The most kills that the game can make in that many seconds.
int KillsIn(Moment seconds);

/// An allowance of kills that held `held` at `since`, at `now`: time adds to it at the pace of `KillsIn`, up to `most`.
int GrownAllowance(int held, Moment since, Moment now, int most);

/// The most kills that the game may honestly have counted and not reported yet.
int UnreportedKills(const StageProgress& progress, Moment now);

/// Starts a session: a player who left right after clearing a stage comes back on the next one, and the allowance
/// grows no more for the time since the player was last seen at `lastSeen`, which is paid as time away. Neither does
/// it keep anything of `claimableAway`, the time away that a report could still have taken back: no report after the
/// start can.
void ResumeStage(StageProgress& progress, Moment lastSeen, Moment claimableAway, Moment now);

/// Whether the player may be in a new chapter from which no kills have been reported yet.
bool MayHaveEnteredNewChapter(const StageProgress& progress);

}  // namespace Backend
