/*
 * Puts a test's commands and faults in front of the game server. A path under /test/ runs a
 * command, which may change an account through GameServer::Edit, move the clock or deadlines, or
 * queue a fault. Any other request first looks for a queued fault that matches it, and reaches the
 * server normally when there is none.
 */
#include "backend/TestControls.h"

#include "backend/GameServer.h"
#include "backend/http/HttpServer.h"
#include "backend/rules/Inventory.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "tables/rows/StageTables.h"

namespace Backend {
namespace {

constexpr std::string_view kPathPrefix = "/test/";
constexpr int kAttemptsPerRequest = 4;

// Changes only what the arguments name; the rest of the account keeps its values.
void SetProgress(Account& account, const Value& arguments) {
    if (arguments.Has("chapter")) {
        const StageId stage{arguments["chapter"].AsInt(), arguments["stage"].AsInt()};
        // Checked before anything is assigned, so an unknown stage leaves the account untouched.
        if (!GetTable<Zun::BattleStage>().Find({stage.chapter, stage.stage})) Fail("There is no such stage");
        account.stages.current = account.stages.highest = stage;
        account.stages.kills = 0;
    }
    Build& build = account.build;
    build.level = arguments.Get("level", build.level).AsInt();
    build.tier = arguments.Get("tier", build.tier).AsInt();
    account.arena.leagueWins = arguments.Get("wins", account.arena.leagueWins).AsInt();
    // One number fills the whole array, as it does for the skill levels of every hero below.
    if (arguments.Has("stats")) build.stats.fill(arguments["stats"].AsInt());
    if (arguments.Has("skills"))
        for (auto& [index, hero] : build.heroes) hero.skillLevels.fill(arguments["skills"].AsInt());
    // Stores one less than the number given: a quest of 5 sets lastAlways to 4.
    if (arguments.Has("quest")) account.quests.lastAlways = arguments["quest"].AsInt() - 1;
    if (arguments.Has("tutorial")) {
        account.tutorial = arguments["tutorial"].AsInt();
        account.tutorialStep = 1;
    }
}

// A known endpoint gives its own blank reply with the result in it, so the game finds the fields
// it expects; any other path gets the result alone.
Value RefusalOf(const HttpRequest& request, int result) {
    const Endpoint* endpoint = Endpoint::Find(request.path);
    return endpoint ? endpoint->BlankReply(static_cast<Result>(result)) : Value{{"ResultType", result}};
}

}  // namespace

TestClock::TestClock(std::int64_t unixSeconds, int utcOffsetMinutes)
    : now_(DateTime::FromUnixSeconds(unixSeconds)),
      override_([this] { return now_; }, TimeSpan::FromMinutes(utcOffsetMinutes)) {}

HttpResponse TestControls::Handle(const HttpRequest& request) {
    if (!request.path.starts_with(kPathPrefix)) {
        const auto fault = TakeFault(request);
        return fault ? Inject(*fault, request) : server_.Handle(request);
    }
    try {
        const Value answer = Command(request.path.substr(kPathPrefix.size()), Value::FromJson(request.body));
        // A command without an answer returns null, which becomes an empty response and not the
        // JSON text "null".
        return answer.IsNull() ? HttpResponse{} : HttpResponse::Json(answer.ToJson());
    } catch (const std::exception& error) {
        return {HttpResponse::kBadRequest, error.what(), "text/plain"};
    } catch (const Refusal& refusal) {
        return {HttpResponse::kBadRequest, fmt::format("Refused with result {}", ToInt(refusal.result)), "text/plain"};
    }
}

Value TestControls::Command(std::string_view name, const Value& arguments) {
    // Without an "account" argument this is 0, which Edit takes as the newest account.
    const int account = arguments.Get("account", 0).AsInt();
    if (name == "clock") {
        if (!clock_) Fail("The server was started without --clock");
        clock_->Set(arguments["now"].AsInt64());
    } else if (name == "deadlines") {
        http_.MoveDeadlinesOn(std::chrono::milliseconds(arguments["after"].AsInt64()));
    } else if (name == "seed") {
        server_.Seed(arguments["seed"].AsUInt64());
    } else if (name == "grant") {
        const Stack gift{arguments["type"].AsEnum<TYPE_ITEM>(), arguments["index"].AsInt(),
                         arguments["count"].AsUInt64()};
        server_.Edit(account, [&](Call& call) { Give(call, {gift}); });
    } else if (name == "goods") {
        Value goods = Value::EmptyMap();
        server_.Edit(account, [&](Call& call) {
            for (const auto& [type, count] : call.account.goods) goods.Set(std::to_string(ToInt(type)), count);
        });
        return goods;
    } else if (name == "progress") {
        server_.Edit(account, [&](Call& call) { SetProgress(call.account, arguments); });
    } else if (name == "fail-next") {
        AddFault(arguments["endpoint"].AsString(), arguments["how"].AsString());
    } else if (name == "endpoints") {
        return Value::ListOf(Endpoint::Paths());
    } else {
        Fail("Unknown test command {}", name);
    }
    return {};
}

void TestControls::AddFault(const std::string& endpoint, const std::string& how) {
    const std::vector<std::string> words = Strings::Split(how, ' ');
    // "status 503" gives 503. A missing or unreadable number gives 0, which no branch below
    // accepts, so it ends in the error.
    const int number = words.size() == 2 ? Strings::ToInt(words[1]).value_or(0) : 0;
    if (how == "timeout")
        faults_.push_back({endpoint, How::Timeout, 0, kAttemptsPerRequest});
    else if (how == "lost-reply")
        faults_.push_back({endpoint, How::LostReply});
    else if (how == "garbage")
        faults_.push_back({endpoint, How::Garbage});
    else if (words[0] == "status" && number > 0)
        faults_.push_back({endpoint, How::Status, number, kAttemptsPerRequest});
    else if (words[0] == "result" && number > 0)
        faults_.push_back({endpoint, How::Result, number});
    else
        Fail("Expected timeout, lost-reply, garbage, status N or result N, not \"{}\"", how);
}

std::optional<TestControls::Fault> TestControls::TakeFault(const HttpRequest& request) {
    const std::string id(request.Header("x-request-id"));
    const auto found = std::ranges::find_if(faults_, [&](const Fault& fault) {
        // The slash makes the whole last segment match, not just its ending. A fault without a
        // request id fits any request; once taken, it fits only retries with the same id.
        return request.path.ends_with("/" + fault.endpoint) && fault.requestId.value_or(id) == id;
    });
    if (found == faults_.end()) return std::nullopt;
    // Copied because the erase below ends the life of the element. A timeout counts down 4, 3, 2,
    // 1 and is removed at the fourth attempt, so a fifth would get through.
    const Fault fault = *found;
    found->requestId = id;
    // Table files are fetched once, without retries.
    if (--found->attemptsLeft == 0 || request.path.starts_with(TableFiles::kPathPrefix)) faults_.erase(found);
    return fault;
}

HttpResponse TestControls::Inject(const Fault& fault, const HttpRequest& request) {
    switch (fault.how) {
        // The server does the work and keeps its changes, but the answer is dropped, unlike a
        // timeout, where the request never reaches it.
        case How::LostReply: server_.Handle(request); break;
        case How::Timeout: break;
        // MessagePack never uses the byte 0xC1, so decoding fails at the very first byte.
        case How::Garbage: return {HttpResponse::kOk, "\xC1 neither MessagePack nor JSON"};
        case How::Status: return {fault.number};
        case How::Result: return {HttpResponse::kOk, RefusalOf(request, fault.number).ToMessagePack()};
    }
    return {HttpResponse::kNoAnswer};
}

}  // namespace Backend
