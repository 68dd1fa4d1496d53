#include <algorithm>
#include <array>
#include <span>

#include "engine/core/DateTime.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"

namespace {

constexpr std::array<std::string_view, 7> kDayNames{"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
constexpr std::array<std::string_view, 12> kMonthNames{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                       "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
constexpr std::size_t kFractionDigits = 7;

/// Reads a date's fields from left to right, and fails at the first that is not there.
class Scanner {
public:
    explicit Scanner(std::string_view text) : rest_(text) {}

    bool AtEnd() const { return rest_.empty(); }

    bool Skip(std::string_view word) {
        if (!rest_.starts_with(word)) return false;
        rest_.remove_prefix(word.size());
        return true;
    }

    void Require(bool found) const {
        if (!found) Fail("Unexpected \"{}\" in a date", rest_);
    }

    std::string_view Digits(std::size_t most) {
        const auto digits = rest_.substr(0, std::min(rest_.find_first_not_of("0123456789"), most));
        Require(!digits.empty());
        rest_.remove_prefix(digits.size());
        return digits;
    }

    int Number(std::size_t mostDigits) { return *Strings::ToInt(Digits(mostDigits)); }

    int NumberAfter(std::string_view separator, std::size_t mostDigits) {
        Require(Skip(separator));
        return Number(mostDigits);
    }

    int OneOf(std::span<const std::string_view> words) {
        const auto word = std::find_if(words.begin(), words.end(), [this](std::string_view w) { return Skip(w); });
        Require(word != words.end());
        return static_cast<int>(word - words.begin());
    }

private:
    std::string_view rest_;
};

DateTime ReadDate(Scanner& in) {
    constexpr std::array<std::string_view, 3> kSeparators{"-", "/", "."};
    const int year = in.Number(4);
    const std::string_view separator = kSeparators[in.OneOf(kSeparators)];
    const int month = in.Number(2);
    return DateTime(year, month, in.NumberAfter(separator, 2));
}

TimeSpan ReadTimeOfDay(Scanner& in) {
    const int hour = in.Number(2);
    const int minute = in.NumberAfter(":", 2);
    const int second = in.Skip(":") ? in.Number(2) : 0;
    std::string fraction(in.Skip(".") ? in.Digits(std::string_view::npos) : "");
    fraction.resize(kFractionDigits, '0');
    return DateTime(1, 1, 1, hour, minute, second).TimeOfDay() + TimeSpan::FromTicks(*Strings::ToInt(fraction));
}

TimeSpan ReadUtcOffset(Scanner& in) {
    if (in.AtEnd() || in.Skip("Z")) return {};
    const bool behind = in.Skip("-");
    in.Require(behind || in.Skip("+"));
    const int hours = in.Number(2);
    in.Skip(":");
    const TimeSpan offset(hours, in.AtEnd() ? 0 : in.Number(2), 0);
    return behind ? -offset : offset;
}

DateTime ReadTimestamp(Scanner& in) {
    const DateTime date = ReadDate(in);
    if (in.AtEnd()) return date;
    in.Require(in.Skip("T") || in.Skip(" "));
    const TimeSpan time = ReadTimeOfDay(in);
    return date + (time - ReadUtcOffset(in));
}

DateTime ReadHttpDate(Scanner& in) {
    in.OneOf(kDayNames);
    const int day = in.NumberAfter(", ", 2);
    in.Require(in.Skip(" "));
    const int month = in.OneOf(kMonthNames) + 1;
    const int year = in.NumberAfter(" ", 4);
    in.Require(in.Skip(" "));
    const TimeSpan time = ReadTimeOfDay(in);
    in.Require(in.Skip(" GMT"));
    return DateTime(year, month, day) + time;
}

std::optional<DateTime> ReadWhole(std::string_view text, DateTime (*read)(Scanner&)) {
    const std::string trimmed = Strings::Trim(text);
    Scanner in(trimmed);
    try {
        const DateTime date = read(in);
        in.Require(in.AtEnd());
        return date;
    } catch (const std::runtime_error&) {
        return std::nullopt;
    }
}

/// The text for `run`, a run of one letter in a pattern.
std::string FieldText(const DateTime& date, std::string_view run) {
    const auto padded = [&](int number) { return fmt::format("{:0{}}", number, run.size()); };
    switch (run.front()) {
        case 'y': return padded(run.size() <= 2 ? date.Year() % 100 : date.Year());
        case 'M': return run.size() <= 2 ? padded(date.Month()) : std::string(kMonthNames[date.Month() - 1]);
        case 'd':
            return run.size() <= 2 ? padded(date.Day()) : std::string(kDayNames[static_cast<int>(date.DayOfWeek())]);
        case 'H': return padded(date.Hour());
        case 'h': return padded((date.Hour() + 11) % 12 + 1);
        case 'm': return padded(date.Minute());
        case 's': return padded(date.Second());
        case 'f': return fmt::format("{:07}", date.Ticks() % TimeSpan::kTicksPerSecond).substr(0, run.size());
        case 't': return date.Hour() < 12 ? "AM" : "PM";
        default: return std::string(run);
    }
}

}  // namespace

std::optional<DateTime> DateTime::TryParse(std::string_view text) {
    return ReadWhole(text, ReadTimestamp);
}

DateTime DateTime::Parse(std::string_view text) {
    if (const auto date = TryParse(text)) return *date;
    Fail("\"{}\" is no date", text);
}

std::optional<DateTime> DateTime::TryParseHttp(std::string_view text) {
    return ReadWhole(text, ReadHttpDate);
}

std::string DateTime::ToString(std::string_view pattern) const {
    std::string text;
    bool quoted = false;
    while (!pattern.empty()) {
        if (pattern.front() == '\\' && pattern.size() > 1) {
            text += pattern[1];
            pattern.remove_prefix(2);
            continue;
        }
        const std::string_view run = pattern.substr(0, pattern.find_first_not_of(pattern.front()));
        pattern.remove_prefix(run.size());
        if (run.front() == '\'') {
            quoted ^= run.size() % 2 == 1;
        } else {
            text += quoted ? std::string(run) : FieldText(*this, run);
        }
    }
    return text;
}

std::string DateTime::ToHttpString() const {
    return ToString("ddd, dd MMM yyyy HH:mm:ss 'GMT'");
}
