/*
 * Downloads the table files that a server reply lists, one at a time, and then lays them over the
 * registered tables. TableLoad fills a queue; TableDownload takes one entry, and its reply goes
 * through OnRequestFinished and Store back to TableDownload until the queue is empty. Only then
 * does SetTableData change the tables, so a failed download leaves them as they were. The state of
 * a run lives in `run_`, which exists from TableLoad until Finish.
 */
#include "tables/download/DownloadManager.h"

#include "engine/core/Unicode.h"
#include "engine/net/HttpClient.h"
#include "engine/ui/TextSource.h"
#include "framework/config/Config.h"
#include "tables/download/TableFileCache.h"
#include "tables/rows/Define.h"

namespace {

constexpr double kStallSeconds = 20;
// 32 << 20 is 33,554,432 bytes, or 32 MiB, for a single file.
constexpr size_t kMaxFileSize = 32 << 20;
/// How much of an error page goes into the log.
constexpr size_t kLoggedBodySize = 200;

std::string TextOf(const Value& entry, std::string_view key) {
    const Value* text = entry.Find(key);
    return text && text->IsString() ? text->AsString() : "";
}

/// Nothing unless `json` is one whole array.
std::optional<Value> DecodeRows(std::string_view json) {
    try {
        Value rows = Value::FromJson(json);
        if (rows.IsArray()) return rows;
    } catch (const std::exception& error) {
        Log::Info("{}", error.what());
    }
    return std::nullopt;
}

/// The rows that an earlier run cached. A corrupt file is discarded, so that it troubles no later start.
std::optional<Value> LoadCachedRows(std::string_view tableName) {
    const std::optional<std::string> json = SaveLoadHelper::DataLoad(tableName);
    // An empty file gives no rows and returns here, before the branch that deletes corrupt files.
    if (json && json->empty()) {
        Log::Info("Empty Table = {}", tableName);
        return std::nullopt;
    }
    std::optional<Value> rows = json ? DecodeRows(*json) : std::nullopt;
    if (!rows) {
        Log::Warning("Discarding the corrupt table file {}", tableName);
        SaveLoadHelper::DataDelete(tableName);
    }
    return rows;
}

}  // namespace

void DownloadManager::TableLoad(const Value& reply, Outcome callback, Progress callbackUI) {
    request.Renew();
    // Replaces a run still under way, whose callback is then not called. Without a usable list the
    // queue stays empty, and the run goes straight on to the cached rows.
    run_ = Run{.callback = std::move(callback), .callbackUI = std::move(callbackUI)};
    if (const Value* list = reply.Find("TableList"); list && list->IsArray()) {
        for (const Value& entry : list->Items()) {
            if (entry.IsMap()) run_->queueDownloadTable.push_back(entry);
        }
    }
    TableDownload();
}

void DownloadManager::StopStreaming() {
    if (!run_) return;
    // Cleared first so that Finish ends the run silently; Cancel keeps the callback, which hears
    // false.
    run_->callback = nullptr;
    Finish(false);
}

void DownloadManager::Cancel() {
    if (!run_) return;
    Log::Warning("Request Aborted!");
    Finish(false);
}

void DownloadManager::TableDownload() {
    if (run_->queueDownloadTable.empty()) {
        // The progress callback may end this run or start another. The copy, taken before the
        // call, tells whether the run is still current, since Finish needs its `run_`.
        const Owner run = request;
        ReportProgress(processedBytes, downloadLength);
        if (run.IsAlive()) Finish(SetTableData());
        return;
    }
    const Value entry = std::move(run_->queueDownloadTable.front());
    run_->queueDownloadTable.pop_front();
    const std::string tableName = TextOf(entry, "Name");
    // The name also becomes the file name in the cache, so it is checked before anything is
    // fetched.
    if (!SaveLoadHelper::IsValidFileName(tableName)) {
        Log::Error("The table list has an entry without a usable name");
        return Finish(false);
    }
    StartStreaming(TextOf(entry, "URL"), tableName);
}

void DownloadManager::StartStreaming(const std::string& url, const std::string& tableName) {
    HttpRequest get{.url = url, .stallTimeout = kStallSeconds, .maxReplySize = kMaxFileSize};
    get.onProgress = [this](int64_t processed, int64_t total) { ReportProgress(processed, total); };
    HttpClient::Current().Send(request, std::move(get), [this, tableName](const HttpResponse& response) {
        OnRequestFinished(tableName, response);
    });
    ReportProgress(0, 0);
}

void DownloadManager::OnRequestFinished(const std::string& tableName, const HttpResponse& response) {
    constexpr int kFirstErrorStatus = 400;
    if (response.Succeeded()) return Store(tableName, response.body) ? TableDownload() : Finish(false);

    if (response.status >= kFirstErrorStatus) {
        Log::Warning("Request finished Successfully, but the server sent an error. Status Code: {0}-{1} Message: {2}",
                     response.status, response.error, response.body.substr(0, kLoggedBodySize));
    } else {
        Log::Error("Request Finished with Error! {}", response.error);
    }
    Finish(false);
}

bool DownloadManager::Store(const std::string& tableName, const std::string& body) {
    const std::string json = Unicode::IsValid(body) ? body : Unicode::Sanitize(body);
    // Decoded before saving, so a body that is not an array cannot replace the cached file. A
    // saved file stays in the cache even if a later one fails.
    std::optional<Value> rows = DecodeRows(json);
    if (!rows) {
        Log::Error("The table file {} is not a JSON array", tableName);
        return false;
    }
    if (!SaveLoadHelper::DataSave(json, tableName)) {
        Log::Error("The table file {} could not be saved", tableName);
        return false;
    }
    run_->fetched[tableName] = std::move(*rows);
    return true;
}

void DownloadManager::ReportProgress(int64_t processed, int64_t total) {
    processedBytes = processed;
    downloadLength = total;
    // Calls a copy, because the callback may end the run and so destroy the original while it is
    // executing.
    if (const Progress callbackUI = run_->callbackUI) Guarded([&] { callbackUI(processed, total); });
}

bool DownloadManager::SetTableData() {
    auto& defines = Zun::GetTable<Zun::Define>();
    // Read before the loop, because the Define file is laid over in it and may carry its own value
    // for this key.
    const float version = Zun::Define::Float(Config::TABLE_VERSION);
    bool succeeded = true;
    for (const auto& entry : Zun::Tables::Instance().Entries()) {
        // A bad file does not stop the loop: the remaining tables are still applied, and the run
        // as a whole reports failure.
        if (!entry.downloadName.empty() && !Apply(entry.downloadName, *entry.table)) succeeded = false;
    }
    // The version comes from the list, whatever a file says.
    defines.Set(Config::TABLE_VERSION, version);
    TextSource::Current().Refresh();
    return succeeded;
}

bool DownloadManager::Apply(std::string_view tableName, Zun::TableBase& table) {
    const auto fresh = run_->fetched.find(tableName);
    // Rows fetched in this run win over the cached ones. With neither, the table keeps its rows
    // and that counts as success.
    const std::optional<Value> rows =
        fresh != run_->fetched.end() ? std::move(fresh->second) : LoadCachedRows(tableName);
    try {
        if (rows) table.Overlay(*rows);
        return true;
    } catch (const std::exception& error) {
        Log::Error("The table file {} has a bad {}", tableName, error.what());
        // The rows before the bad one stay in the table; deleting the file keeps the next run from
        // reading it again.
        SaveLoadHelper::DataDelete(tableName);
        return false;
    }
}

void DownloadManager::Finish(bool succeeded) {
    // The callback is moved out and called last, when the run is already cleared, so it may start
    // a new TableLoad without this call wiping it.
    const Outcome callback = std::move(run_->callback);
    run_.reset();
    request.Renew();
    Zun::GetTable<Zun::Define>().SettleTableVersion(succeeded);
    if (callback) callback(succeeded);
}
