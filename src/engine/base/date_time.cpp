/*
 * Converts between calendar fields and a single count of seconds from the start of 2000, which is
 * all that a DateTime stores. The fields are worked out afresh on each call from a day number and
 * a second of the day, both floored so that readings before 2000 come out right.
 */
#include "engine/base/date_time.h"

#include <algorithm>
#include <cmath>

#include <fmt/core.h>

#include "engine/base/strings.h"

namespace corvessa {
namespace {

namespace chrono = std::chrono;

constexpr chrono::sys_days EPOCH = chrono::year{2000} / 1 / 1;

constexpr int DaysFromEpoch(int year, int month, int day) {
    return int((chrono::sys_days(chrono::year{year} / month / day) - EPOCH).count());
}

}  // namespace

DateTime::DateTime(int year, int month, int day, int hour, int minute, double second)
    : seconds_(DaysFromEpoch(year, month, day) * SECONDS_PER_DAY + hour * 3600.0 + minute * 60.0 + second) {}

DateTime DateTime::FromSecondsSince2000(double seconds) {
    constexpr double FIRST = DaysFromEpoch(1, 1, 1) * SECONDS_PER_DAY;
    constexpr double LAST = DaysFromEpoch(10000, 1, 1) * SECONDS_PER_DAY - 1;
    DateTime time;
    // NaN becomes the epoch, because clamp would let it through to the conversions to int.
    time.seconds_ = std::isnan(seconds) ? 0 : std::clamp(seconds, FIRST, LAST);
    return time;
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    if (text.size() != 19) return std::nullopt;
    const auto number = [text](std::size_t at, std::size_t digits) {
        return ParseInt(text.substr(at, digits)).value_or(0);
    };
    // 2027-02-30 becomes 2 March here, and its text then differs from the input.
    const DateTime time(number(0, 4), number(5, 2), number(8, 2), number(11, 2), number(14, 2), number(17, 2));
    // Whatever is malformed or out of range does not come back the same.
    if (time.ToString() != text) return std::nullopt;
    return time;
}

int DateTime::Year() const {
    return int(Date().year());
}

int DateTime::Month() const {
    return int(unsigned(Date().month()));
}

int DateTime::Day() const {
    return int(unsigned(Date().day()));
}

int DateTime::DayOfYear() const {
    return DaysSince2000() - DaysFromEpoch(Year(), 1, 1) + 1;
}

int DateTime::DayOfWeek() const {
    return int(chrono::weekday(EPOCH + chrono::days(DaysSince2000())).c_encoding());
}

DateTime DateTime::At(int hour, int minute, int second) const {
    // Any fraction of a second in the original reading is dropped.
    return {Year(), Month(), Day(), hour, minute, double(second)};
}

std::string DateTime::ToString() const {
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", Year(), Month(), Day(), Hour(), Minute(), Second());
}

int DateTime::DaysSince2000() const {
    // Floor, not truncation: one second before the epoch is day -1, which leaves 86399 as the
    // second of the day, 23:59:59.
    return int(std::floor(std::floor(seconds_) / SECONDS_PER_DAY));
}

int DateTime::WholeSecondOfDay() const {
    return int(std::floor(seconds_) - DaysSince2000() * SECONDS_PER_DAY);
}

chrono::year_month_day DateTime::Date() const {
    return EPOCH + chrono::days(DaysSince2000());
}

}  // namespace corvessa
