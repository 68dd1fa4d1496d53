#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>

enum class HttpMethod { Get, Post };

struct HttpRequest {
    HttpMethod method = HttpMethod::Get;
    /// Only http and https are spoken.
    std::string url;
    std::map<std::string, std::string> headers;
    std::string body;
    /// Seconds on the scene's clock for the whole exchange; 0 for no limit.
    double timeout = 0;
    /// Seconds on the scene's clock that may pass without a byte of the reply's body; 0 for no limit.
    double stallTimeout = 0;
    /// A longer reply fails the request.
    std::size_t maxReplySize = 64 << 20;
    /// Told, at most once a frame, how much of the body has come. `total` is 0 when the server did not say.
    std::function<void(std::int64_t received, std::int64_t total)> onProgress;
};

struct HttpResponse {
    /// The reply came whole, with a status below 400.
    bool Succeeded() const { return error.empty(); }
    /// The header's value, whatever the case of `name`; empty when there is none.
    std::string Header(std::string_view name) const;

    /// 0 when no answer came.
    int status = 0;
    /// By lower-case name.
    std::map<std::string, std::string> headers;
    std::string body;
    /// What went wrong, in words that never include the URL.
    std::string error;
};
