#pragma once

#include <cstdint>
#include <functional>

// A moment of the local calendar, to the millisecond, with its ticks: 100 ns steps since
// 0001-01-01 00:00 of the same calendar (proleptic Gregorian).
struct LocalDateTime {
    int year = 1;
    int month = 1;  // 1 to 12
    int day = 1;    // 1 to 31
    int hour = 0;
    int minute = 0;
    int second = 0;
    int millisecond = 0;
    std::int64_t ticks = 0;

    // The moment of these calendar fields, its ticks computed.
    static LocalDateTime Of(int year, int month, int day, int hour, int minute, int second,
                            int millisecond = 0);
};

// The one local date-and-time source: the machine's local time, or what a test sets. Any
// thread may read it; tests set it while no other thread reads.
class LocalClock {
  public:
    using Source = std::function<LocalDateTime()>;

    static LocalDateTime Now();
    // An empty source goes back to the machine's clock.
    static void SetSource(Source source);
};
