#pragma once

#include <set>
#include <string>

class UserDataSystem;
class WebNetworkManager;

/// The parts of the player data that replies keep up to date, one fact to a string.
using Facts = std::set<std::string>;

Facts MirrorOf(UserDataSystem& data);
/// The facts of `one` that `other` lacks.
Facts Without(const Facts& one, const Facts& other);
/// Asks for every list of the account, which a fresh load reads.
void SendEveryList(WebNetworkManager& network);
