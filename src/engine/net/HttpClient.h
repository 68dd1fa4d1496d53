#pragma once

#include "engine/net/HttpMessage.h"
#include "engine/reactive/Subject.h"
#include "engine/scene/Routine.h"

class HttpTransfer;

/// The scene's web requests. Nothing blocks: replies are delivered in the network phase of a later frame.
class HttpClient : public Lifetime {
public:
    HttpClient();
    ~HttpClient();

    static HttpClient& Current();

    /// Calls `onDone` once, on success and on failure. The exchange is abandoned, and nothing is called, when `owner`
    /// dies or the subscription is disposed first.
    Subscription Send(Owner owner, HttpRequest request, std::function<void(const HttpResponse&)> onDone);
    /// For a routine to await: ends when `response` has been filled in. Cancelling it abandons the exchange.
    Routine Fetch(HttpRequest request, HttpResponse& response);

    /// How many requests have not been called back yet.
    int InFlightCount() const;
    /// How many of those are still waiting for their server.
    int UnansweredCount() const;
    /// Blocks until every request has its answer, for at most `realSeconds`, and returns whether they all have. The
    /// scene's clock stands still meanwhile, and the next frame delivers the answers.
    bool WaitForAnswers(double realSeconds);

    /// Each request, just before it goes out.
    Subject<HttpRequest> OnSend;

private:
    void Poll();
    void MoveBytes();

    void* multi_;
    std::vector<std::shared_ptr<HttpTransfer>> transfers_;
};
