/*
 * Converts between calendar fields and a count of seconds by way of a day number, so that date
 * arithmetic and ordering become integer arithmetic. ToSeconds turns the date into days and adds
 * the time of day; FromSeconds splits the days off again and rebuilds the date. Both rest on the
 * same March-based year, so a change to one conversion needs the matching change in the other.
 * Text takes a separate path: Parse checks the layout, reads the digits into a scratch value and
 * hands it out only once IsValid accepts it.
 */
#include "platform/date_time.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>

namespace ww {

namespace {

constexpr std::int64_t kSecondsPerDay = 86400;

// Floor division, so moments before 1970 land on the day they belong to.
constexpr std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
    // Integer division truncates toward zero, so an inexact quotient of mixed signs is lowered by
    // one: -1 / 86400 gives 0, corrected to -1, the day 1969-12-31.
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)));
}

// Days from 1970-01-01 to the given civil date. Years are counted from March so that the
// leap day falls at the end of a year; eras of 400 years repeat exactly.
constexpr std::int64_t DaysFromCivil(std::int64_t y, int m, int d) {
    y -= m <= 2;
    const std::int64_t era = FloorDiv(y, 400);
    const std::int64_t yearOfEra = y - era * 400;                                 // [0, 399]
    // (153 * m + 2) / 5 is the number of days before month m counted from March: 0 for March, 31
    // for April, 61 for May.
    const std::int64_t dayOfYear = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;  // [0, 365]
    const std::int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + dayOfEra - 719468;
}

struct Civil {
    std::int64_t year;
    int month;
    int day;
};

// The inverse of DaysFromCivil.
constexpr Civil CivilFromDays(std::int64_t days) {
    days += 719468;
    const std::int64_t era = FloorDiv(days, 146097);
    const std::int64_t dayOfEra = days - era * 146097;  // [0, 146096]
    // Takes the leap days back out before dividing by 365. Day 1460 is the 29 February that ends
    // year 3: 1460 - 1 = 1459 gives 3, where a plain division would give 4.
    const std::int64_t yearOfEra =
        (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;  // [0, 399]
    const std::int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const std::int64_t shiftedMonth = (5 * dayOfYear + 2) / 153;  // [0, 11], March first
    const int day = static_cast<int>(dayOfYear - (153 * shiftedMonth + 2) / 5 + 1);
    const int month = static_cast<int>(shiftedMonth < 10 ? shiftedMonth + 3 : shiftedMonth - 9);
    // January and February close the March-based year, so their civil year is one higher.
    return {yearOfEra + era * 400 + (month <= 2), month, day};
}

// Reads exactly `count` decimal digits at `at`.
bool ReadDigits(const std::string& text, size_t at, size_t count, int& out) {
    out = 0;
    for (size_t i = at; i < at + count; ++i) {
        if (text[i] < '0' || text[i] > '9') return false;
        out = out * 10 + (text[i] - '0');
    }
    return true;
}

}  // namespace

bool DateTime::IsLeapYear(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int DateTime::DaysInMonth(int year, int month) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12) return 0;
    return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

std::int64_t DateTime::ToSeconds() const {
    return DaysFromCivil(year, month, day) * kSecondsPerDay + hour * 3600 + minute * 60 + second;
}

DateTime DateTime::FromSeconds(std::int64_t seconds) {
    const std::int64_t days = FloorDiv(seconds, kSecondsPerDay);
    const auto secondOfDay = static_cast<int>(seconds - days * kSecondsPerDay);
    const Civil civil = CivilFromDays(days);
    return {static_cast<int>(civil.year), civil.month, civil.day,
            secondOfDay / 3600, secondOfDay / 60 % 60, secondOfDay % 60};
}

std::string DateTime::ToString() const {
    char text[64];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", year, month, day, hour,
                  minute, second);
    return text;
}

bool DateTime::Parse(const std::string& text, DateTime& out) {
    const bool dateOnly = text.size() == 10;
    // The length is settled first because the fixed indexes below, and ReadDigits, do no bounds
    // check of their own.
    if (!dateOnly && text.size() != 19) return false;
    if (text[4] != '-' || text[7] != '-') return false;
    if (!dateOnly && (text[10] != ' ' || text[13] != ':' || text[16] != ':')) return false;
    // A text with only a date keeps the default time, 00:00:00.
    DateTime read;
    if (!ReadDigits(text, 0, 4, read.year) || !ReadDigits(text, 5, 2, read.month) ||
        !ReadDigits(text, 8, 2, read.day))
        return false;
    if (!dateOnly &&
        (!ReadDigits(text, 11, 2, read.hour) || !ReadDigits(text, 14, 2, read.minute) ||
         !ReadDigits(text, 17, 2, read.second)))
        return false;
    if (!read.IsValid()) return false;
    out = read;
    return true;
}

bool DateTime::IsValid() const {
    return month >= 1 && month <= 12 && day >= 1 && day <= DaysInMonth(year, month) &&
           hour >= 0 && hour <= 23 && minute >= 0 && minute <= 59 && second >= 0 && second <= 59;
}

DateTime DateTime::LocalNow() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm local{};
    localtime_r(&now, &local);
    // tm_year counts from 1900 and tm_mon from 0; capping the second at 59 keeps the result within
    // what IsValid accepts.
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
            local.tm_hour,        local.tm_min,     std::min(local.tm_sec, 59)};
}

}  // namespace ww
