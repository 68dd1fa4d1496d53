/*
 * Requests share one curl multi handle that is driven from the scene's frames. Send starts a
 * transfer, MoveBytes lets curl work and records its verdicts, and Poll, in the network phase,
 * makes the callbacks. A request's callback therefore never runs inside Send or WaitForAnswers,
 * even when the answer is already there.
 */
#include "engine/net/HttpClient.h"

#include <curl/curl.h>

#include <algorithm>
#include <chrono>

#include "engine/net/HttpTransfer.h"
#include "engine/scene/Scene.h"

HttpClient::HttpClient() {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    multi_ = curl_multi_init();
    Scene::Current().On(Phase::Network).Subscribe(this, [this] { Poll(); });
}

HttpClient::~HttpClient() {
    // Each transfer takes its handle out of the multi handle as it is destroyed, so the transfers
    // go first.
    transfers_.clear();
    curl_multi_cleanup(multi_);
    curl_global_cleanup();
}

HttpClient& HttpClient::Current() {
    return Scene::Current().Service<HttpClient>();
}

Subscription HttpClient::Send(Owner owner, HttpRequest request, std::function<void(const HttpResponse&)> onDone) {
    OnSend.Emit(request);
    const auto transfer = std::make_shared<HttpTransfer>(multi_, std::move(request), std::move(onDone));
    transfer->owner = std::move(owner);
    transfers_.push_back(transfer);
    // Starting now rather than in the next frame saves every request a frame.
    MoveBytes();
    return Subscription(transfer);
}

Routine HttpClient::Fetch(HttpRequest request, HttpResponse& response) {
    // The callback writes through references into this routine's frame. When the routine is
    // cancelled, this dies with the frame and the callback can no longer come.
    const Lifetime exchange;
    bool done = false;
    Send(exchange, std::move(request), [&](const HttpResponse& reply) {
        response = reply;
        done = true;
    });
    co_await Wait::Until([&done] { return done; });
}

int HttpClient::InFlightCount() const {
    return static_cast<int>(
        std::count_if(transfers_.begin(), transfers_.end(), [](const auto& transfer) { return transfer->IsActive(); }));
}

int HttpClient::UnansweredCount() const {
    // With three sent and one of them answered but not yet reported, this gives two and
    // InFlightCount three.
    const auto isUnanswered = [](const auto& transfer) { return transfer->IsActive() && !transfer->IsFinished(); };
    return static_cast<int>(std::count_if(transfers_.begin(), transfers_.end(), isUnanswered));
}

bool HttpClient::WaitForAnswers(double realSeconds) {
    constexpr int kLongestNapMs = 1;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(realSeconds);
    // Bytes move before the deadline is looked at, so even zero seconds give curl one go.
    for (MoveBytes(); UnansweredCount() > 0; MoveBytes()) {
        if (std::chrono::steady_clock::now() >= deadline) return false;
        curl_multi_poll(multi_, nullptr, 0, kLongestNapMs, nullptr);
    }
    return true;
}

void HttpClient::Poll() {
    if (transfers_.empty()) return;
    MoveBytes();
    // A copy, since callbacks send further requests.
    for (const auto& transfer : std::vector(transfers_)) transfer->Report();
    std::erase_if(transfers_, [](const auto& transfer) { return !transfer->IsActive(); });
}

void HttpClient::MoveBytes() {
    int remaining = 0;
    curl_multi_perform(multi_, &remaining);
    while (const CURLMsg* message = curl_multi_info_read(multi_, &remaining)) {
        if (message->msg != CURLMSG_DONE) continue;
        HttpTransfer* transfer = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
        // Finish only records the result, so no handle leaves the multi handle while its messages
        // are being read.
        transfer->Finish(message->data.result);
    }
}
