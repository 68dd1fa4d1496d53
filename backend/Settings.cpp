/*
 * Reads the server's settings from JSON and keeps them current while it runs. Current compares the
 * local file's write time with the one last loaded and calls Load when they differ. Load assigns
 * the settings only after the whole document has been read, so a failure leaves the earlier ones
 * in force.
 */
#include "backend/Settings.h"

#include "backend/store/Archive.h"
#include "engine/core/Assets.h"
#include "engine/core/DateTime.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"

namespace Backend {
namespace {

std::optional<Moment> ReadMoment(const Value& text) {
    if (text.IsNull()) return std::nullopt;
    return DateTime::Parse(text.AsString()).ToUniversalTime().ToUnixSeconds();
}

Period ReadPeriod(const Value& entry) {
    return {ReadMoment(entry.Get("start", nullptr)), ReadMoment(entry.Get("end", nullptr))};
}

HotWindow ReadWindow(const Value& entry) {
    return {entry["buff"].AsInt(), entry["value"].AsFloat(), entry["fromHour"].AsInt(), entry["toHour"].AsInt(),
            Archive::Read<std::set<int>>(entry["weekdays"])};
}

CalendarEntry ReadEvent(const Value& entry) {
    CalendarEntry event{entry["kind"].AsEnum<Config::TYPE_EVENT>(), entry["everyDays"].AsInt(),
                        entry.Get("firstDay", 0).AsInt(), entry["days"].AsInt(), entry.Get("value", 0).AsFloat()};
    // Seven days out of 7 pass, 8 out of 7 fail. The check also keeps everyDays at 1 or more.
    if (event.days < 1 || event.days > event.everyDays) Fail("an event must run from 1 to \"everyDays\" days");
    const Value windows = entry.Get("windows", Value::List());
    for (const Value& window : windows.Items()) event.windows.push_back(ReadWindow(window));
    return event;
}

Settings ReadSettings(const Value& root) {
    Settings settings{root["notice"]["version"].AsInt(), root["notice"]["text"].AsString()};
    // Null means no maintenance. A period with both ends open would mean the opposite, as it
    // contains every moment.
    if (!root["maintenance"].IsNull()) settings.maintenance = ReadPeriod(root["maintenance"]);
    for (const Value& ban : root["bans"].Items()) settings.bans.push_back({ban["account"].AsInt(), ReadPeriod(ban)});
    for (const Value& coupon : root["coupons"].Items())
        settings.coupons.push_back(
            {coupon["code"].AsString(), Archive::Read<Stacks>(coupon["rewards"]), ReadPeriod(coupon)});
    for (const Value& event : root["events"].Items()) settings.calendar.push_back(ReadEvent(event));
    return settings;
}

}  // namespace

// The first matching ban in file order wins. The pointer leads into `bans`, so it must not outlive
// these settings.
const Ban* Settings::FindBan(int account, Moment now) const {
    for (const Ban& ban : bans)
        if (ban.account == account && ban.period.Contains(now)) return &ban;
    return nullptr;
}

SettingsFile::SettingsFile(std::filesystem::path file) : file_(std::move(file)) {
    Load();
}

const Settings& SettingsFile::Current() {
    // Any difference counts, so a file put back with an older date is read too.
    if (LastWritten() != loadedVersion_) Guarded([this] { Load(); });
    return settings_;
}

void SettingsFile::Load() {
    // Noted before reading, so a write during the read is picked up next time, and a malformed
    // file is not tried again until it changes.
    loadedVersion_ = LastWritten();
    try {
        Value root = Value::FromJson(Assets::Read("server/settings.json"));
        if (const auto local = Files::Read(file_)) root.Merge(Value::FromJson(*local));
        settings_ = ReadSettings(root);
    } catch (const std::exception& error) {
        Fail("Cannot read the settings in {}: {}", file_.string(), error.what());
    }
}

std::filesystem::file_time_type SettingsFile::LastWritten() const {
    std::error_code missing;
    // With an error code, a missing file gives a fixed minimum time and does not throw, so
    // deleting the file brings back the shipped settings.
    return std::filesystem::last_write_time(file_, missing);
}

}  // namespace Backend
