#pragma once

#include "engine/net/HttpMessage.h"
#include "engine/reactive/Subscription.h"

struct curl_slist;

/// One exchange of the `HttpClient`, from sending to its callback. Destroying it abandons the exchange.
class HttpTransfer : public Listener {
public:
    using Callback = std::function<void(const HttpResponse&)>;

    /// Joins the curl multi handle `multi`, which must outlive it.
    HttpTransfer(void* multi, HttpRequest request, Callback onDone);
    ~HttpTransfer() override;
    HttpTransfer(const HttpTransfer&) = delete;
    HttpTransfer& operator=(const HttpTransfer&) = delete;

    bool IsFinished() const { return finished_; }
    /// Records curl's verdict.
    void Finish(int curlCode);
    /// Once a frame: tells the caller of progress, a time-out or the end, after which the transfer is disposed.
    void Report();

private:
    static std::size_t OnBody(char* bytes, std::size_t, std::size_t count, HttpTransfer* transfer);
    static std::size_t OnHeader(char* bytes, std::size_t, std::size_t count, HttpTransfer* transfer);

    void Configure();
    void ReportProgress();
    bool IsOverdue() const;

    void* multi_;
    void* easy_;
    curl_slist* headerList_ = nullptr;
    HttpRequest request_;
    HttpResponse response_;
    Callback onDone_;
    double startTime_;
    double lastProgressTime_;
    std::size_t reportedSize_ = 0;
    bool finished_ = false;
};
