#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "engine/core/Value.h"
#include "framework/Singleton.h"

struct HttpResponse;

namespace Zun {
class TableBase;
}

/// Fetches the table files that the server lists, one at a time, caches them, and lays every cached file over the
/// shipped rows.
class DownloadManager : public Zun::Singleton<DownloadManager> {
public:
    using Outcome = std::function<void(bool succeeded)>;
    /// The bytes of the file in flight so far, and its announced length or 0.
    using Progress = std::function<void(int64_t processed, int64_t total)>;

    /// Starts a run over the "TableList" of `reply`, in place of any that is still going. `callback` is called once,
    /// however the run ends, and at once when there is nothing to fetch. A failed run takes back the table version
    /// that its list raised, so asking for the list again fetches the same files.
    void TableLoad(const Value& reply, Outcome callback, Progress callbackUI);

    /// Abandons the run, if any, without another word to its callbacks.
    void StopStreaming();
    /// Ends the run, if any, as a failure.
    void Cancel();

private:
    struct Run {
        std::deque<Value> queueDownloadTable;
        /// The decoded files of this run by name, which saves reading them back.
        std::map<std::string, Value, std::less<>> fetched;
        Outcome callback;
        Progress callbackUI;
    };

    void TableDownload();
    void StartStreaming(const std::string& url, const std::string& tableName);
    void OnRequestFinished(const std::string& tableName, const HttpResponse& response);
    bool Store(const std::string& tableName, const std::string& body);
    void ReportProgress(int64_t processed, int64_t total);

    bool SetTableData();
    bool Apply(std::string_view tableName, Zun::TableBase& table);
    void Finish(bool succeeded);

    std::optional<Run> run_;
    /// The requests of the current run.
    Lifetime request;
    int64_t processedBytes = 0;
    int64_t downloadLength = 0;
};
