#include "backend/rules/Call.h"

namespace Backend {
namespace {

std::map<std::string_view, const Endpoint*>& Registry() {
    static std::map<std::string_view, const Endpoint*> endpoints;
    return endpoints;
}

}  // namespace

Endpoint::Endpoint(std::string_view path, Handler handler, std::vector<const char*> keys, Access access)
    : handler(handler), access(access), keys_(std::move(keys)) {
    Registry()[path] = this;
}

const Endpoint* Endpoint::Find(std::string_view path) {
    return ValueOr(Registry(), path);
}

std::vector<std::string_view> Endpoint::Paths() {
    std::vector<std::string_view> paths;
    for (const auto& [path, endpoint] : Registry()) paths.push_back(path);
    return paths;
}

Value Endpoint::BlankReply(Result result) const {
    Value reply{{"ResultType", result}, {"ResultDatas", nullptr}};
    for (const char* key : keys_) reply.Set(key, nullptr);
    return reply;
}

}  // namespace Backend
