/*
 * Keeps the table that leads from a request's path to its endpoint. Constructors fill it as
 * endpoints are defined, and a clash is only noted then, so that `CheckRegistry` can report it
 * once the program is running.
 */
#include "backend/rules/Call.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace Backend {
namespace {

std::map<std::string_view, const Endpoint*>& Registry() {
    // Created on first use, so it is ready for endpoints in any source file, whatever order their
    // constructors run in. The keys are views, so each description must outlive its endpoint.
    static std::map<std::string_view, const Endpoint*> endpoints;
    return endpoints;
}

/// Each endpoint that was turned away, with the one that holds its path.
std::vector<std::pair<const Endpoint*, const Endpoint*>>& Refused() {
    static std::vector<std::pair<const Endpoint*, const Endpoint*>> refused;
    return refused;
}

std::string Place(const std::source_location& where) {
    return fmt::format("{}:{}", where.file_name(), where.line());
}

}  // namespace

Endpoint::Endpoint(const Api::Endpoint& description, Handler handler, Access access, std::source_location where)
    : description(description), handler(handler), access(access), where_(where) {
    const auto [held, added] = Registry().emplace(description.path, this);
    if (!added) Refused().emplace_back(this, held->second);
}

Endpoint::~Endpoint() {
    // Drops the pair in either role, so that no dangling pointer stays behind.
    std::erase_if(Refused(), [this](const auto& refusal) { return refusal.first == this || refusal.second == this; });
    const auto held = Registry().find(description.path);
    // A refused endpoint shares its path with the holder and must not remove the holder's entry.
    if (held != Registry().end() && held->second == this) Registry().erase(held);
}

const Endpoint* Endpoint::Find(std::string_view path) {
    return ValueOr(Registry(), path);
}

std::vector<std::string_view> Endpoint::Paths() {
    std::vector<std::string_view> paths;
    for (const auto& [path, endpoint] : Registry()) paths.push_back(path);
    return paths;
}

void Endpoint::CheckRegistry() {
    if (Refused().empty()) return;
    const auto& [second, first] = Refused().front();
    Fail("The endpoint {} is defined twice, at {} and at {}", first->description.path, Place(first->where_),
         Place(second->where_));
}

Value Endpoint::BlankReply(Result result) const {
    Value reply{{"ResultType", result}, {"ResultDatas", nullptr}};
    for (const std::string_view key : description.reply) reply.Set(key, nullptr);
    return reply;
}

}  // namespace Backend
