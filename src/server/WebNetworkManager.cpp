/*
 * Sends requests to the game server and brings each to its end. An endpoint and its values become
 * a Request, which Queue lists in requests_ and hands to SendQueue; Exchange fetches it, takes it
 * off the list and lets Conclude run the handler, or give the callback up and report the error.
 * AbandonRequests only marks the listed entries, so Exchange still sends them while Conclude keeps
 * their outcome from the game. The query parameters are shared state that a sign-in replaces while
 * requests may be waiting.
 */
#include "server/WebNetworkManager.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/core/Strings.h"
#include "engine/host/Application.h"
#include "engine/net/HttpClient.h"
#include "framework/LoginManager.h"
#include "framework/api/Endpoints.h"
#include "framework/api/SignInKey.h"
#include "framework/popups/LoadingHold.h"
#include "platform/Settings.h"
#include "platform/ZunNative.h"

namespace {

// With four attempts that each run into this timeout, one request can hold up those queued behind
// it for about 20 seconds.
constexpr double kTimeoutSeconds = 5;
constexpr int kAttempts = 4;
constexpr std::size_t kRequestIdBytes = 16;

// A GET ignores `body` and gets neither of the two headers.
HttpRequest MakeHttpRequest(HttpMethod method, const std::string& path, const Value& body) {
    HttpRequest request{.method = method, .url = Settings::Current().ServerUrl() + path, .timeout = kTimeoutSeconds};
    if (method == HttpMethod::Post) {
        request.body = body.ToMessagePack();
        // Every attempt carries the same id, so that the server applies the request once.
        request.headers = {{"Content-Type", "application/octet-stream"},
                           {"X-Request-Id", Random::SecureHex(kRequestIdBytes)}};
    }
    return request;
}

// Fails when the body is not a map, so it has to be called inside the try block of Conclude.
Reply Decode(HttpMethod method, std::string_view body) {
    return Reply(method == HttpMethod::Post ? Value::FromMessagePack(body) : Value::FromJson(body));
}

/// The caller's key and then each of the endpoint's keys with its value.
Value BodyOf(const Api::Endpoint& endpoint, std::initializer_list<Value> values) {
    Value body = Value::EmptyMap();
    if (endpoint.caller == Api::Caller::Player) body.Set(endpoint.CallerKey(), LoginManager::Instance().UserIDX);
    if (endpoint.caller == Api::Caller::Account) body.Set(endpoint.CallerKey(), LoginManager::Instance().UserId());
    // Values pair with keys by position: in SendUpdateUserAccount, `newUserId` goes under
    // request[0] and the region under request[1]. MakeRequest has already checked that the counts
    // match, which keeps the index in range.
    for (std::size_t at = 0; at < values.size(); ++at) body.Set(endpoint.request[at], std::data(values)[at]);
    return body;
}

/// The query holds the player's token, so it stays out of the log.
std::string WithoutQuery(const std::string& url) {
    // A URL without '?' comes back whole, since find then gives npos.
    return url.substr(0, url.find('?'));
}

}  // namespace

// Shared between requests_ and the running Exchange, so a mark set through the list is seen by the
// coroutine when it resumes.
struct WebNetworkManager::Request {
    HttpRequest http;
    OnCallBackDelegate handler;
    ReplyCallback callback;
    /// Held from the queueing until the request ends, when the player waits for it.
    LoadingHold cover;
    bool abandoned = false;
    /// The path of a request that carries the player's query parameters, which are read again as it leaves.
    std::string playerPath;
};

// The limit of one makes a request wait until the reply before it has been handled, so one queued
// behind a sign-in leaves after the new token is in place.
WebNetworkManager::WebNetworkManager()
    : SendQueue(1, [this](Routine routine) { return StartRoutine(std::move(routine)); }) {}

void WebNetworkManager::OnCreate() {
    Application::Current().OnQuit.Subscribe(this, [this] { IsApplicationQuit = true; });
}

// Leaves playerPath empty, so Exchange sends the URL as it was built here.
void WebNetworkManager::Send(const Api::Endpoint& endpoint, std::initializer_list<Value> values,
                             OnCallBackDelegate handler, Callback callback, std::string_view query) {
    Queue(MakeRequest(endpoint, values, std::move(handler), callback, query));
}

// The query built here is only a snapshot. Exchange replaces it when the request leaves, except
// for an abandoned request, which keeps it.
void WebNetworkManager::Post(const Api::Endpoint& endpoint, std::initializer_list<Value> values,
                             OnCallBackDelegate handler, Callback callback) {
    const auto request = MakeRequest(endpoint, values, std::move(handler), callback, QueryParams());
    request->playerPath = endpoint.path;
    Queue(request);
}

std::shared_ptr<WebNetworkManager::Request> WebNetworkManager::MakeRequest(const Api::Endpoint& endpoint,
                                                                           std::initializer_list<Value> values,
                                                                           OnCallBackDelegate handler,
                                                                           Callback callback, std::string_view query) {
    // Fails before anything is queued, so a mismatch leaves no entry in requests_ and no overlay
    // on the screen.
    if (values.size() != endpoint.request.size())
        Fail("{} takes {} values, not {}", endpoint.Name(), endpoint.request.size(), values.size());
    const HttpMethod method = endpoint.method == Api::Method::Post ? HttpMethod::Post : HttpMethod::Get;
    const Value body = method == HttpMethod::Post ? BodyOf(endpoint, values) : Value();
    // QueryParams starts with '&', so a path reads "path?&Version=..."; an empty query leaves a
    // bare '?', which WithoutQuery cuts off again.
    return std::make_shared<Request>(Request{MakeHttpRequest(method, fmt::format("{}?{}", endpoint.path, query), body),
                                             std::move(handler), callback});
}

void RequestSender::Post(const Api::Endpoint& endpoint, std::initializer_list<Value> values, OnCallBackDelegate handler,
                         Callback callback) {
    WebNetworkManager::Instance().Post(endpoint, values, std::move(handler), callback);
}

void RequestSender::Send(const Api::Endpoint& endpoint, std::initializer_list<Value> values, OnCallBackDelegate handler,
                         Callback callback, std::string_view query) {
    WebNetworkManager::Instance().Send(endpoint, values, std::move(handler), callback, query);
}

void WebNetworkManager::SendRequest(HttpMethod method, const std::string& path, OnCallBackDelegate handler,
                                    Callback callback, const Value& body) {
    Queue(std::make_shared<Request>(Request{MakeHttpRequest(method, path, body), std::move(handler), callback}));
}

void WebNetworkManager::Queue(const std::shared_ptr<Request>& request) {
    if (request->callback.PlayerWaits()) request->cover = LoadingHold::Cover();
    requests_.push_back(request);
    // Once the application is quitting, a request starts at once and may run beside the one in
    // SendQueue, so the order is no longer kept.
    if (IsApplicationQuit) {
        Routine::Start(this, Exchange(request));
    } else {
        SendQueue.Run(Exchange(request));
    }
}

void WebNetworkManager::AbandonRequests() {
    // A copy, since a give-up step may send another request.
    for (const auto& request : std::vector(requests_)) {
        // The mark is set before the give-up step runs, so a step that leads back into
        // AbandonRequests cannot give the same request up twice. The entry stays listed until
        // Exchange ends, and IsIdle stays false until then.
        if (std::exchange(request->abandoned, true)) continue;
        request->callback.GiveUp();
        request->cover.Release();
    }
}

// Takes the pointer by value, so the coroutine owns the request across each co_await and after it
// has left requests_.
Routine WebNetworkManager::Exchange(std::shared_ptr<Request> request) {
    // A request that waited its turn behind a sign-in goes with the token that the sign-in brought, which the server
    // would otherwise take for another device's.
    if (!request->playerPath.empty() && !request->abandoned)
        request->http.url = Settings::Current().ServerUrl() + fmt::format("{}?{}", request->playerPath, QueryParams());
    HttpResponse response;
    // Any response that has not succeeded is fetched again, whatever its status; Conclude sees the
    // last one.
    for (int attempt = 1; attempt <= kAttempts; ++attempt) {
        co_await HttpClient::Current().Fetch(request->http, response);
        if (response.Succeeded()) break;
    }
    // Comes before Conclude, since a failure can end the game there, and AbandonRequests would
    // otherwise give this request up a second time.
    std::erase(requests_, request);
    Conclude(*request, response);
    // Comes after Conclude, so a further waiting request sent by the handler has taken its own
    // cover before this one lifts.
    request->cover.Release();
}

void WebNetworkManager::Conclude(const Request& request, const HttpResponse& response) {
    const std::string url = WithoutQuery(request.http.url);
    // The give-up step has already run in AbandonRequests. The handler is skipped too, so a late
    // reply changes no player data.
    if (request.abandoned) {
        if (!response.Succeeded()) Log::Warning("The abandoned request to {} failed: {}", url, response.error);
        return;
    }
    if (!response.Succeeded()) {
        // First, so that whatever the caller does to recover is cleared too when the status ends the game.
        request.callback.GiveUp();
        return OnError(url, response.status);
    }
    try {
        if (request.handler) request.handler(Decode(request.http.method, response.body), request.callback);
    } catch (const std::exception& error) {
        Log::Error("Cannot handle the reply from {}. {}", url, error.what());
        // An exception from the caller's own reply step also lands here, so the give-up step may
        // run after part of that step.
        request.callback.GiveUp();
    }
}

std::string WebNetworkManager::QueryParams() const {
    std::string query;
    for (const auto& [key, value] : QueryParameters) {
        // A pair "Server" and "2" adds "&Server=2"; an empty value adds the key alone, without
        // '='.
        query += '&' + key;
        if (!value.empty()) query += '=' + Strings::UrlEncode(value);
    }
    return query;
}

void WebNetworkManager::SetQueryParameters(const std::string& version, const std::string& platform, int tableVersion,
                                           int userIdx, int token, const std::string& key, Config::TYPE_SERVER server) {
    SetParameterData("Version", version);
    SetParameterData("Platform", platform);
    SetParameterData("TableVersion", std::to_string(tableVersion));
    SetParameterData("UserIDX", std::to_string(userIdx));
    SetParameterData("Token", std::to_string(token));
    SetParameterData(Api::kSignInKey, key);
    SetParameterData("Country", ZunNative::getLocaleCode());
    SetParameterData("Server", std::to_string(Config::ToInt(server)));
}

// Replaces a known key in place, so setting the parameters again after a later sign-in never sends
// a key twice.
void WebNetworkManager::SetParameterData(const std::string& key, std::string value) {
    const auto known = std::find_if(QueryParameters.begin(), QueryParameters.end(),
                                    [&](const auto& parameter) { return parameter.first == key; });
    if (known == QueryParameters.end()) {
        QueryParameters.emplace_back(key, std::move(value));
    } else {
        known->second = std::move(value);
    }
}
