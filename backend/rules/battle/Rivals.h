#pragma once

#include "backend/rules/Call.h"

// Generated players, who fill the rankings and the arena of a server that has few real ones.
namespace Backend {

bool IsRivalName(std::string_view name);

/// Every rival as they stand at `moment`. They are spread from beginners to veterans, and advance as the server ages.
std::vector<Account> RivalsAt(const Call& call, Moment moment);

/// An opponent whose build is the player's own, made somewhat weaker or stronger and with other link heroes.
Account MakeSparringPartner(Call& call);

}  // namespace Backend
