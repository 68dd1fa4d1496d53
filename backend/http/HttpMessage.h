#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

namespace Backend {

struct HttpRequest {
    std::string method;
    /// The target without its query.
    std::string path;
    std::map<std::string, std::string, std::less<>> query;
    /// Keyed by lower-case name.
    std::map<std::string, std::string, std::less<>> headers;
    std::string body;
    /// The connection that brought it: the same for each request of a kept-alive connection, and for a WebSocket, the
    /// one that its upgrade came by. Never 0.
    std::uint64_t connection = 0;

    /// Splits a request target such as "/a/b?&x=1&y" into `path` and `query`.
    void SetTarget(std::string_view target);
    /// These are empty when the request has no such entry.
    std::string_view Query(std::string_view name) const;
    std::string_view Header(std::string_view lowerCaseName) const;
};

struct HttpResponse {
    /// A status that makes the server break the connection off instead of answering.
    static constexpr int kNoAnswer = 0;
    static constexpr int kOk = 200;
    static constexpr int kBadRequest = 400;
    static constexpr int kForbidden = 403;
    static constexpr int kNotFound = 404;
    static constexpr int kTooLarge = 413;
    static constexpr int kHeaderTooLarge = 431;
    static constexpr int kUnavailable = 503;

    int status = kOk;
    std::string body;
    std::string contentType = "application/octet-stream";

    static HttpResponse Json(std::string text) { return {kOk, std::move(text), "application/json"}; }
};

}  // namespace Backend
