// A moment of the device's local clock, to the second, with no time zone: what the game
// stores in its date arrays and compares for boosts, the daily shop and the return bonus.
#pragma once

#include <cstdint>
#include <string>

namespace ww {

struct DateTime {
    int year = 1970;
    int month = 1;  // 1-12
    int day = 1;    // 1-31
    int hour = 0;
    int minute = 0;
    int second = 0;

    // Seconds since 1970-01-01 00:00:00 of the same (local) clock; proleptic Gregorian, so
    // earlier moments are negative. Exact for every year that fits an int.
    std::int64_t ToSeconds() const;
    static DateTime FromSeconds(std::int64_t seconds);
    DateTime AddSeconds(std::int64_t seconds) const { return FromSeconds(ToSeconds() + seconds); }
    // Midnight at the start of this moment's day.
    DateTime Date() const { return {year, month, day, 0, 0, 0}; }
    // "YYYY-MM-DD HH:MM:SS".
    std::string ToString() const;
    // Reads "YYYY-MM-DD HH:MM:SS" (or just "YYYY-MM-DD"); false (leaving `out` as it
    // was) on anything else or an impossible date.
    static bool Parse(const std::string& text, DateTime& out);
    // Whether the fields name a real moment (month 1-12, the day exists, 0-23:0-59:0-59).
    bool IsValid() const;
    // This moment on the machine's own local clock, a leap second read as :59: what a real
    // device (the window, the page) reports as now.
    static DateTime LocalNow();

    // Calendar facts of the proleptic Gregorian calendar; 0 days for a month outside 1-12.
    static bool IsLeapYear(int year);
    static int DaysInMonth(int year, int month);

    friend bool operator==(const DateTime&, const DateTime&) = default;
    friend auto operator<=>(const DateTime& a, const DateTime& b) {
        return a.ToSeconds() <=> b.ToSeconds();
    }
};

}  // namespace ww
