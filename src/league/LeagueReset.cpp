/*
 * Hands each reset level on to the league's own reset function.
 */
#include "league/LeagueReset.h"

#include "league/League.h"
#include "league/LeagueFile.h"

namespace league {

void ResetRaceState() { ResetLeagueState(); }

void ResetProgramState() { ResetState(); }

}  // namespace league
