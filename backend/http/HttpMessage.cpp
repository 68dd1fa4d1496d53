/*
 * Splits a request target into its path and decoded query values, and looks entries up as views
 * into the request's own maps.
 */
#include "backend/http/HttpMessage.h"

#include "engine/core/Strings.h"

namespace Backend {
namespace {

// The view points at the map's own string, so it must not outlive that entry.
std::string_view ValueIn(const std::map<std::string, std::string, std::less<>>& entries, std::string_view name) {
    const auto found = entries.find(name);
    return found == entries.end() ? std::string_view() : found->second;
}

}  // namespace

void HttpRequest::SetTarget(std::string_view target) {
    const std::size_t mark = target.find('?');
    path = target.substr(0, mark);
    if (mark == std::string_view::npos) return;
    for (const std::string& pair : Strings::Split(target.substr(mark + 1), '&')) {
        if (pair.empty()) continue;
        const std::size_t equals = pair.find('=');
        // Only the value is decoded, and a repeated name keeps its last one: "x=1&x=2" leaves "2".
        query[pair.substr(0, equals)] = equals == std::string::npos ? "" : Strings::UrlDecode(pair.substr(equals + 1));
    }
}

std::string_view HttpRequest::Query(std::string_view name) const {
    return ValueIn(query, name);
}

// The match is exact: "Origin" would miss the key "origin".
std::string_view HttpRequest::Header(std::string_view lowerCaseName) const {
    return ValueIn(headers, lowerCaseName);
}

}  // namespace Backend
