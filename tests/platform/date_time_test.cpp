/*
 * Tests the calendar arithmetic behind DateTime: seconds since 1970, text, validity and stepping
 * by days. A table of fixed moments anchors the absolute values, since a round trip alone would
 * accept an error made the same way in both directions. The stepping tests then cover the ranges
 * between those anchors. Parsing must either succeed or leave its output as it was.
 */
#include "platform/date_time.h"

#include <gtest/gtest.h>

namespace ww {
namespace {

// One instant in three forms that must agree: calendar fields, signed seconds from the epoch
// (negative before 1970), and the text that is both printed and parsed.
struct KnownMoment {
    DateTime moment;
    std::int64_t seconds;
    const char* text;
};

// Epoch seconds checked against an independent calendar (Python's calendar.timegm).
const KnownMoment kKnown[] = {
    {{1970, 1, 1, 0, 0, 0}, 0, "1970-01-01 00:00:00"},
    {{1969, 12, 31, 23, 59, 59}, -1, "1969-12-31 23:59:59"},
    {{2000, 2, 29, 0, 0, 0}, 951782400, "2000-02-29 00:00:00"},  // divisible by 400: leap
    {{2000, 3, 1, 0, 0, 0}, 951868800, "2000-03-01 00:00:00"},
    {{1900, 2, 28, 23, 59, 59}, -2203891201, "1900-02-28 23:59:59"},  // by 100: not leap
    {{1900, 3, 1, 0, 0, 0}, -2203891200, "1900-03-01 00:00:00"},
    {{2024, 2, 29, 12, 0, 0}, 1709208000, "2024-02-29 12:00:00"},
    {{2023, 12, 31, 23, 59, 59}, 1704067199, "2023-12-31 23:59:59"},
    {{2021, 4, 30, 23, 59, 59}, 1619827199, "2021-04-30 23:59:59"},
    {{1995, 9, 21, 0, 0, 0}, 811641600, "1995-09-21 00:00:00"},
    {{2080, 4, 12, 5, 27, 0}, 3480125220, "2080-04-12 05:27:00"},
    {{1600, 2, 29, 0, 0, 0}, -11670998400, "1600-02-29 00:00:00"},
    {{1, 1, 1, 0, 0, 0}, -62135596800, "0001-01-01 00:00:00"},
    {{9999, 12, 31, 23, 59, 59}, 253402300799, "9999-12-31 23:59:59"},
};

TEST(DateTime, KnownMomentsConvertBothWaysAndPrint) {
    for (const KnownMoment& known : kKnown) {
        SCOPED_TRACE(known.text);
        EXPECT_EQ(known.moment.ToSeconds(), known.seconds);
        EXPECT_EQ(DateTime::FromSeconds(known.seconds), known.moment);
        EXPECT_EQ(known.moment.ToString(), known.text);
        DateTime parsed;
        ASSERT_TRUE(DateTime::Parse(known.text, parsed));
        EXPECT_EQ(parsed, known.moment);
    }
}

TEST(DateTime, EverySecondStepAcrossCenturiesRoundTrips) {
    // A stride that is not a whole number of days visits every time of day and every date.
    constexpr std::int64_t kStride = 86400 * 7 + 3601;
    // Lies one stride before year 1, so the first pass has an earlier moment to compare with. It
    // is used for ordering and is not itself checked for validity.
    DateTime previous = DateTime::FromSeconds(-62135596800 - kStride);
    // The limits are the table's values for the start of year 1 and the last second of year 9999.
    // Each step adds 608401 s, a week plus one hour and one second, so the time of day shifts
    // along with the date.
    for (std::int64_t s = -62135596800; s <= 253402300799; s += kStride) {
        const DateTime moment = DateTime::FromSeconds(s);
        ASSERT_TRUE(moment.IsValid()) << s;
        ASSERT_EQ(moment.ToSeconds(), s) << moment.ToString();
        ASSERT_LT(previous, moment) << moment.ToString();
        previous = moment;
    }
}

TEST(DateTime, DaysFollowOneAnotherThroughMonthAndYearEnds) {
    for (int year : {1900, 1999, 2000, 2023, 2024}) {
        DateTime day{year, 1, 1};
        int count = 0;
        // Ends when a step lands in the next year, which leaves the length of the year in count.
        while (day.year == year) {
            const DateTime next = day.AddSeconds(86400);
            const bool lastOfMonth = day.day == DateTime::DaysInMonth(year, day.month);
            EXPECT_EQ(next.day, lastOfMonth ? 1 : day.day + 1) << day.ToString();
            day = next;
            ++count;
        }
        // The day check alone would pass if a step skipped a whole month, because the next day
        // would still be 1. The count catches that: 365 for 1900, 366 for 2000.
        EXPECT_EQ(count, DateTime::IsLeapYear(year) ? 366 : 365) << year;
    }
}

TEST(DateTime, DateDropsTheTimeOfDay) {
    const DateTime moment{2080, 4, 12, 5, 27, 0};
    EXPECT_EQ(moment.Date(), (DateTime{2080, 4, 12, 0, 0, 0}));
    // The minus applies before %, and a C++ remainder takes the sign of its left operand, so this
    // is the negated time of day. For 05:27 it steps back 19620 s to midnight.
    EXPECT_EQ(moment.AddSeconds(-moment.ToSeconds() % 86400), moment.Date());
}

TEST(DateTime, ParseReadsADateAloneAsMidnight) {
    DateTime parsed;
    ASSERT_TRUE(DateTime::Parse("2024-02-29", parsed));
    EXPECT_EQ(parsed, (DateTime{2024, 2, 29, 0, 0, 0}));
}

TEST(DateTime, ParseRejectsMalformedOrImpossibleText) {
    // Some rows have the right layout but an impossible value, others a wrong layout, down to one
    // trailing space. "+024" has the right length, and a lenient number reader would accept its
    // sign.
    const char* kBad[] = {
        "",
        "2024-02-30 00:00:00",  // no such day
        "2023-02-29",           // not a leap year
        "1900-02-29",
        "2024-13-01 00:00:00",
        "2024-00-10 00:00:00",
        "2024-01-00 00:00:00",
        "2024-04-31 00:00:00",
        "2024-01-01 24:00:00",
        "2024-01-01 23:60:00",
        "2024-01-01 23:59:60",
        "2024-1-01 00:00:00",
        "2024-01-01T00:00:00",
        "2024-01-01 00:00",
        "2024-01-01 00:00:00 ",
        "+024-01-01 00:00:00",
        "2024/01/01 00:00:00",
        "abcd-ef-gh ij:kl:mn",
    };
    // None of the texts spells this year, so a parser that wrote even the year before failing
    // would be noticed.
    const DateTime untouched{1999, 9, 9, 9, 9, 9};
    for (const char* text : kBad) {
        DateTime out = untouched;
        EXPECT_FALSE(DateTime::Parse(text, out)) << '"' << text << '"';
        EXPECT_EQ(out, untouched) << '"' << text << '"';
    }
}

TEST(DateTime, IsValidChecksEveryField) {
    struct Case {
        DateTime moment;
        bool valid;
    };
    // Negative fields cannot be written in the text format, so they are built directly here. The
    // upper limits of hour, minute and second are tried through Parse instead.
    const Case kCases[] = {
        {{2024, 2, 29, 23, 59, 59}, true},  {{2023, 2, 29, 0, 0, 0}, false},
        {{2023, 6, 31, 0, 0, 0}, false},    {{2023, 0, 1, 0, 0, 0}, false},
        {{2023, 1, 1, -1, 0, 0}, false},    {{2023, 1, 1, 0, -1, 0}, false},
        {{2023, 1, 1, 0, 0, -1}, false},    {{2023, 12, 31, 0, 0, 0}, true},
    };
    for (const Case& c : kCases) EXPECT_EQ(c.moment.IsValid(), c.valid) << c.moment.ToString();
}

}  // namespace
}  // namespace ww
