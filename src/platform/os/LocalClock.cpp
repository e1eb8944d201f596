/*
 * Builds local calendar moments with their tick counts and supplies the current one. Now calls the
 * installed source when there is one; otherwise MachineNow splits the system clock into local
 * fields and hands them to Of. Of stores the fields unchecked and derives the ticks from them.
 */
#include "platform/os/LocalClock.h"

#include <chrono>
#include <ctime>
#include <utility>

namespace {

constexpr std::int64_t kTicksPerMillisecond = 10000;
constexpr std::int64_t kMillisecondsPerDay = 86400000;
constexpr std::int64_t kDaysTo1970 = 719162;  // from 0001-01-01 to 1970-01-01

// Days from 1970-01-01 to a date of the proleptic Gregorian calendar.
std::int64_t DaysFromCivil(std::int64_t y, int m, int d) {
    // Years are counted from 1 March, which puts the leap day at the end of its year; January 1970
    // therefore belongs to year 1969.
    y -= m <= 2 ? 1 : 0;
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const std::int64_t yoe = y - era * 400;
    const std::int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // For 1970-01-01 era is 4, worth 584388 days, and doe is 135080; their sum, 719468, less the
    // same constant gives day 0.
    return era * 146097 + doe - 719468;
}

// Built on first use, so it is ready even for a call made while other globals are still being
// initialised.
LocalClock::Source& SourceSlot() {
    static LocalClock::Source source;
    return source;
}

LocalDateTime MachineNow() {
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                        now.time_since_epoch() - std::chrono::seconds(seconds))
                        .count();
    std::tm local{};
    localtime_r(&seconds, &local);
    return LocalDateTime::Of(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
                             local.tm_min, local.tm_sec, static_cast<int>(ms < 0 ? 0 : ms));
}

}  // namespace

LocalDateTime LocalDateTime::Of(int year, int month, int day, int hour, int minute, int second,
                                int millisecond) {
    LocalDateTime t;
    t.year = year;
    t.month = month;
    t.day = day;
    t.hour = hour;
    t.minute = minute;
    t.second = second;
    t.millisecond = millisecond;
    // Shifts day 0 from 1970 to 0001-01-01, whose midnight gets tick 0.
    const std::int64_t days = DaysFromCivil(year, month, day) + kDaysTo1970;
    const std::int64_t ms = days * kMillisecondsPerDay +
                            ((static_cast<std::int64_t>(hour) * 60 + minute) * 60 + second) * 1000 +
                            millisecond;
    t.ticks = ms * kTicksPerMillisecond;
    return t;
}

LocalDateTime LocalClock::Now() {
    const Source& source = SourceSlot();
    return source ? source() : MachineNow();
}

void LocalClock::SetSource(Source source) {
    SourceSlot() = std::move(source);
}
