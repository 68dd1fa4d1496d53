#pragma once

#include <source_location>

#include "backend/rules/Params.h"
#include "backend/rules/Refusal.h"
#include "backend/store/Account.h"
#include "engine/core/Random.h"
#include "framework/api/Endpoints.h"
#include "tables/Tables.h"

namespace Backend {

class Pace;
class Store;
struct Settings;

using Config::ToInt;
using Config::TYPE_BUFF;
using Config::TYPE_EVENT;
using Config::TYPE_GOODS;
using Config::TYPE_ITEM;
using Config::TYPE_QUEST;
using Zun::GetTable;

/// One request being answered.
struct Call {
    const Settings& settings;
    Store& store;
    Random& random;
    /// How fast any peer may make accounts.
    Pace& newAccounts;
    const Moment now;
    const Params params;

    /// The caller's account. It is saved afterwards unless the request is refused.
    Account account;
    /// Keys that were set before a refusal are still sent.
    Value reply;
    /// The new total after each gain or payment, in order. The reply carries them as "ResultDatas".
    Stacks totals;
    /// Set by a handler whose request shows the player playing, not just asking: a report of play that was paid.
    bool played = false;
};

/// A MessagePack endpoint, answering at the path of its description. Defining one at namespace scope registers it:
///
///     const Endpoint kLevelHero(Api::Named("LevelHero"), LevelHero);
class Endpoint {
public:
    enum class Access {
        /// Needs the token of the latest sign-in; `Call::account` is that player's.
        Player,
        /// Needs no token. The handler finds and saves any account itself.
        Anyone,
        /// As `Anyone`, and it answers during maintenance too.
        Always,
    };
    using Handler = void (*)(Call&);

    /// A second endpoint at a path that has one already is not registered, and `CheckRegistry` names both.
    Endpoint(const Api::Endpoint& description, Handler handler, Access access = Access::Player,
             std::source_location where = std::source_location::current());
    ~Endpoint();
    Endpoint(const Endpoint&) = delete;
    Endpoint& operator=(const Endpoint&) = delete;

    static const Endpoint* Find(std::string_view path);
    /// The paths of every endpoint, in order.
    static std::vector<std::string_view> Paths();
    /// Fails when two endpoints were defined for one path, naming where each was. The server does not start then.
    static void CheckRegistry();

    /// A reply with "ResultType", "ResultDatas" and each of the description's reply keys, all but the first nil.
    Value BlankReply(Result result) const;

    const Api::Endpoint& description;
    const Handler handler;
    const Access access;

private:
    std::source_location where_;
};

/// The entry of `key` in a map, or a default one.
template <class Map>
typename Map::mapped_type ValueOr(const Map& map, const typename Map::key_type& key) {
    const auto found = map.find(key);
    return found == map.end() ? typename Map::mapped_type{} : found->second;
}

/// Reads a preset number, where -1 stands for the one in use, and makes that preset the one in use.
template <class Setup>
void SelectPreset(const Call& call, std::string_view key, Presets<Setup>& presets) {
    const int preset = call.params.Int(key, -1, Presets<Setup>::kCount - 1);
    if (preset >= 0) presets.active = preset;
}

}  // namespace Backend
