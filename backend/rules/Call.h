#pragma once

#include "backend/rules/Params.h"
#include "backend/rules/Refusal.h"
#include "backend/store/Account.h"
#include "engine/core/Random.h"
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
};

/// A MessagePack endpoint. Defining one at namespace scope registers it:
///
///     const Endpoint kLevelHero("/v0/user/LevelHero", LevelHero, {"Level"});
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

    /// `keys` are in every reply, nil unless the handler sets them, as are "ResultType" and "ResultDatas".
    Endpoint(std::string_view path, Handler handler, std::vector<const char*> keys = {},
             Access access = Access::Player);

    static const Endpoint* Find(std::string_view path);
    /// The paths of every endpoint, in order.
    static std::vector<std::string_view> Paths();

    /// A reply with every key and no content.
    Value BlankReply(Result result) const;

    const Handler handler;
    const Access access;

private:
    std::vector<const char*> keys_;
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
