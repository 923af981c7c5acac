/*
 * Converts between DateTime and integer arrays in one fixed field order, checking the length
 * before reading any entry.
 */
#include "core/date_array.h"

namespace ww {

std::vector<int> DateTimeToArr(DateTime dateTime) {
    return {dateTime.year, dateTime.month, dateTime.day,
            dateTime.hour, dateTime.minute, dateTime.second};
}

DateTime ArrToDateTime(const std::vector<int>& arr) {
    DateTime moment;
    if (arr.size() == 6) {
        moment = {arr[0], arr[1], arr[2], arr[3], arr[4], arr[5]};
    } else if (arr.size() == 3) {
        moment = {arr[0], arr[1], arr[2], 0, 0, 0};
    } else {
        return kFallbackDate;
    }
    // Four-digit years keep every later date sum far from overflow.
    const bool sane = moment.year >= 1 && moment.year <= 9999 && moment.IsValid();
    // {2023, 4, 31} has a fitting length and year, yet IsValid refuses it and the fallback is
    // returned.
    return sane ? moment : kFallbackDate;
}

}  // namespace ww
