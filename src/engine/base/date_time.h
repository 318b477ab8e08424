#pragma once

#include <chrono>
#include <compare>
#include <optional>
#include <string>
#include <string_view>

namespace corvessa {

/// A reading of a calendar and wall clock, without a time zone. Years run from 1 to 9999.
class DateTime {
public:
    static constexpr double SECONDS_PER_DAY = 86400;

    /// 2000-01-01 00:00:00.
    DateTime() = default;
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, double second = 0);

    /// A reading outside the calendar stops at its nearer end.
    static DateTime FromSecondsSince2000(double seconds);
    /// Reads 2027-01-04T10:00:00.
    static std::optional<DateTime> Parse(std::string_view text);

    double SecondsSince2000() const { return seconds_; }
    int Year() const;
    int Month() const;
    int Day() const;
    /// 1 on the first of January.
    int DayOfYear() const;
    /// 0 on Sunday, 6 on Saturday.
    int DayOfWeek() const;
    int Hour() const { return WholeSecondOfDay() / 3600; }
    int Minute() const { return WholeSecondOfDay() / 60 % 60; }
    int Second() const { return WholeSecondOfDay() % 60; }

    /// That time of the same day; midnight at its start by default.
    DateTime At(int hour = 0, int minute = 0, int second = 0) const;
    DateTime AddSeconds(double seconds) const { return FromSecondsSince2000(seconds_ + seconds); }
    DateTime AddDays(double days) const { return AddSeconds(days * SECONDS_PER_DAY); }

    /// As 2027-01-04T10:00:00.
    std::string ToString() const;

    /// The seconds from `earlier` to this reading.
    double operator-(DateTime earlier) const { return seconds_ - earlier.seconds_; }
    auto operator<=>(const DateTime&) const = default;

private:
    int DaysSince2000() const;
    int WholeSecondOfDay() const;
    std::chrono::year_month_day Date() const;

    double seconds_ = 0;
};

}  // namespace corvessa
