/*
 * One curl easy handle carries each request. While curl works, OnHeader and OnBody gather the
 * reply and Finish records the verdict, but the caller is told nothing yet. Report passes on
 * progress and then the outcome or a time-out, and marks the transfer disposed just before the
 * final callback. Time-outs run on the scene's clock and are checked only in Report.
 */
#include "engine/net/HttpTransfer.h"

#include <curl/curl.h>

#include "engine/core/Strings.h"
#include "engine/core/Unicode.h"
#include "engine/scene/Time.h"

namespace {

constexpr int kFirstErrorStatus = 400;
constexpr long kMostRedirects = 5;

/// The hosts that no proxy is asked for: this machine, and those that the environment names.
std::string DirectHosts() {
    // Setting curl's option makes it ignore the environment's own list, so that list is merged in
    // here. A lone * means every host to curl, but not as part of a list, hence the early return.
    std::string hosts = "localhost,127.0.0.1,::1";
    for (const char* variable : {"no_proxy", "NO_PROXY"}) {
        const char* listed = std::getenv(variable);
        if (listed && std::string_view(listed) == "*") return listed;
        if (listed) hosts += fmt::format(",{}", listed);
    }
    return hosts;
}

bool HasPassed(double since, double limit) {
    return limit > 0 && Time::Now() + Time::kTolerance >= since + limit;
}

}  // namespace

HttpTransfer::HttpTransfer(void* multi, HttpRequest request, Callback onDone)
    : multi_(multi),
      easy_(curl_easy_init()),
      request_(std::move(request)),
      onDone_(std::move(onDone)),
      startTime_(Time::Now()),
      lastProgressTime_(startTime_) {
    if (!easy_) Fail("Cannot start a web request");
    Configure();
    // A failure here reaches the caller through the callback at the next Report, as a failed
    // exchange does.
    if (curl_multi_add_handle(multi_, easy_) != CURLM_OK) Finish(CURLE_FAILED_INIT);
}

HttpTransfer::~HttpTransfer() {
    curl_multi_remove_handle(multi_, easy_);
    curl_easy_cleanup(easy_);
    curl_slist_free_all(headerList_);
}

void HttpTransfer::Configure() {
    curl_easy_setopt(easy_, CURLOPT_PRIVATE, this);
    curl_easy_setopt(easy_, CURLOPT_URL, request_.url.c_str());
    curl_easy_setopt(easy_, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy_, CURLOPT_NOPROXY, DirectHosts().c_str());
    curl_easy_setopt(easy_, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy_, CURLOPT_WRITEFUNCTION, &OnBody);
    curl_easy_setopt(easy_, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(easy_, CURLOPT_HEADERFUNCTION, &OnHeader);
    curl_easy_setopt(easy_, CURLOPT_HEADERDATA, this);

    if (request_.method == HttpMethod::Post) {
        curl_easy_setopt(easy_, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request_.body.size()));
        // curl keeps this pointer without copying the body, so request_.body must stay unchanged
        // for as long as the handle lives.
        curl_easy_setopt(easy_, CURLOPT_POSTFIELDS, request_.body.data());
        // Without this, curl waits for leave to send a long body.
        headerList_ = curl_slist_append(headerList_, "Expect:");
    } else {
        // Only a GET follows redirects. A POST answered with 302 ends there, with status 302 and
        // no error.
        curl_easy_setopt(easy_, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(easy_, CURLOPT_MAXREDIRS, kMostRedirects);
    }
    for (const auto& [name, value] : request_.headers) {
        headerList_ = curl_slist_append(headerList_, fmt::format("{}: {}", name, value).c_str());
    }
    curl_easy_setopt(easy_, CURLOPT_HTTPHEADER, headerList_);
}

std::size_t HttpTransfer::OnBody(char* bytes, std::size_t, std::size_t count, HttpTransfer* transfer) {
    std::string& body = transfer->response_.body;
    // Taking fewer bytes than offered makes curl stop with CURLE_WRITE_ERROR, which Finish words
    // as a reply too long. With a limit of 10 and 8 held, 3 more are refused and 2 accepted.
    if (body.size() + count > transfer->request_.maxReplySize) return 0;
    body.append(bytes, count);
    return count;
}

std::size_t HttpTransfer::OnHeader(char* bytes, std::size_t, std::size_t count, HttpTransfer* transfer) {
    const std::string_view line(bytes, count);
    auto& headers = transfer->response_.headers;
    if (line.starts_with("HTTP/")) {
        // Each redirect or interim answer begins with its own status line, so only the last
        // answer's headers remain.
        headers.clear();
    } else if (const std::size_t colon = line.find(':'); colon != std::string_view::npos) {
        headers[Unicode::ToLower(line.substr(0, colon))] = Strings::Trim(line.substr(colon + 1));
    }
    return count;
}

void HttpTransfer::Finish(int curlCode) {
    finished_ = true;
    long status = 0;
    curl_easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &status);
    response_.status = static_cast<int>(status);
    if (curlCode == CURLE_WRITE_ERROR) {
        response_.error = "The reply is too long";
    } else if (curlCode != CURLE_OK) {
        response_.error = curl_easy_strerror(static_cast<CURLcode>(curlCode));
    } else if (status >= kFirstErrorStatus) {
        response_.error = fmt::format("HTTP status {}", status);
    }
}

void HttpTransfer::Report() {
    ReportProgress();
    // The progress callback may have disposed of this transfer.
    if (!IsActive()) return;
    // An answer that has come wins over a time-out that falls in the same frame.
    if (!finished_) {
        if (!IsOverdue()) return;
        response_ = {.error = "The request timed out"};
    }
    disposed = true;
    if (onDone_) Guarded([this] { onDone_(response_); });
}

void HttpTransfer::ReportProgress() {
    if (!IsActive() || response_.body.size() == reportedSize_) return;
    reportedSize_ = response_.body.size();
    // Noted even without a progress callback, since the stall limit is measured from here.
    lastProgressTime_ = Time::Now();
    if (!request_.onProgress) return;
    curl_off_t total = 0;
    curl_easy_getinfo(easy_, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &total);
    Guarded([&] { request_.onProgress(static_cast<std::int64_t>(reportedSize_), std::max<curl_off_t>(total, 0)); });
}

// With a timeout of 30, a stallTimeout of 10 and new body bytes last noted 4 seconds after the
// start, the request is overdue at 14.
bool HttpTransfer::IsOverdue() const {
    return HasPassed(startTime_, request_.timeout) || HasPassed(lastProgressTime_, request_.stallTimeout);
}
