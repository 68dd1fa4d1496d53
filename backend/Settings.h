#pragma once

#include <filesystem>
#include <optional>

#include "backend/store/Records.h"

namespace Backend {

/// A stretch of time. Either end may be open.
struct Period {
    std::optional<Moment> start;
    std::optional<Moment> end;

    bool Contains(Moment moment) const { return (!start || *start <= moment) && (!end || moment < *end); }
};

struct Coupon {
    std::string code;
    Stacks rewards;
    Period valid;
};

struct Ban {
    int account = 0;
    Period period;
};

/// Hours of the day in which a buff is raised.
struct HotWindow {
    int buff = 0;
    float value = 0;
    int fromHour = 0;
    int toHour = 0;
    /// 1 is Monday and 7 is Sunday.
    std::set<int> weekdays;
};

/// A live event that runs for `days` out of `everyDays`, starting `firstDay` days after a Monday.
struct CalendarEntry {
    Config::TYPE_EVENT kind = Config::TYPE_EVENT::NONE;
    int everyDays = 1;
    int firstDay = 0;
    int days = 1;
    float value = 0;
    std::vector<HotWindow> windows;
};

/// What whoever runs the server decides. docs/server.md describes the file.
struct Settings {
    int noticeVersion = 0;
    std::string notice;
    std::optional<Period> maintenance;
    std::vector<Ban> bans;
    std::vector<Coupon> coupons;
    std::vector<CalendarEntry> calendar;

    /// The ban on `account` that is in force at `now`, if any.
    const Ban* FindBan(int account, Moment now) const;
};

/// The shipped settings, with the top-level keys of an optional local file laid over them.
class SettingsFile {
public:
    /// Fails when `file` exists but is malformed.
    explicit SettingsFile(std::filesystem::path file);

    /// Rereads the file when it has changed. A malformed edit is logged, and the last good settings stay.
    const Settings& Current();

private:
    void Load();
    std::filesystem::file_time_type LastWritten() const;

    std::filesystem::path file_;
    std::filesystem::file_time_type loadedVersion_;
    Settings settings_;
};

}  // namespace Backend
