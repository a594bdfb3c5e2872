/*
 * Turns a program's own millisecond count into local wall-clock text. fromStart reads the start
 * line's local time and practice speed, and timeOf scales the milliseconds since that line by the
 * speed, adds them to the start time and formats whole seconds. timeOf keeps the last second and
 * its text, so lines written within one second reuse that text.
 */
#include "tools/journal/journal_clock.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace kt::journal {

namespace {

using namespace std::chrono;

// "2026-12-13T08:14:16.250", as the programs write their start (older journals have whole
// seconds); anything after that (a zone) is left aside.
std::optional<local_time<milliseconds>> localTime(const std::string& text) {
    int year = 0;
    unsigned month = 0, day = 0, hour = 0, minute = 0, second = 0, millisecond = 0;
    int used = 0;
    // The date and time must fill exactly the first 19 characters; a shorter field, such as a
    // one-digit month, leaves `used` short and the text is rejected.
    if (std::sscanf(text.c_str(), "%4d-%2u-%2uT%2u:%2u:%2u%n", &year, &month, &day, &hour, &minute,
                    &second, &used) != 6 ||
        used != 19)
        return std::nullopt;
    // A fraction, when present, must be a dot and exactly three digits (more == 4); without one
    // the milliseconds stay 0.
    if (int more = 0; std::sscanf(text.c_str() + used, ".%3u%n", &millisecond, &more) == 1 &&
                      more != 4)
        return std::nullopt;
    const year_month_day date{std::chrono::year{year}, std::chrono::month{month},
                              std::chrono::day{day}};
    if (!date.ok() || hour > 23 || minute > 59 || second > 59) return std::nullopt;
    return local_days{date} + hours{hour} + minutes{minute} + seconds{second} +
           milliseconds{millisecond};
}

// In practice the program's clock runs as many times faster as the mode says: "practice 20x".
double speedOf(const std::string& mode) {
    constexpr std::string_view practice = "practice ";
    if (!mode.starts_with(practice) || !mode.ends_with('x')) return 1;
    // strtod stops at the trailing x, so "practice 20x" gives 20; a speed that is not a number
    // reads as 0 and falls back to 1.
    const double speed = std::strtod(mode.c_str() + practice.size(), nullptr);
    return std::isfinite(speed) && speed > 0 ? speed : 1;
}

}  // namespace

std::optional<RunClock> RunClock::fromStart(const JournalEvent& start) {
    const auto started = localTime(start.detail);
    if (!started) return std::nullopt;
    return RunClock(*started, start.at, speedOf(start.mode));
}

std::optional<std::string> RunClock::timeOf(std::int64_t at) const {
    constexpr double kLongestRunMs = 10.0 * 366 * 24 * 3600 * 1000;
    const double sinceStart = (static_cast<double>(at) - static_cast<double>(startAt_)) / speed_;
    if (sinceStart < 0 || sinceStart > kLongestRunMs) return std::nullopt;
    const auto wallMs = static_cast<std::int64_t>(sinceStart);
    // Whole seconds, cut as log.txt cuts them.
    const auto when = floor<seconds>(started_ + milliseconds{wallMs});
    if (when == lastSecond_) return lastText_;  // many lines are written within one second
    const auto day = floor<days>(when);
    const year_month_day date{day};
    const hh_mm_ss time{when - day};
    char text[64];
    std::snprintf(text, sizeof text, "%04d-%02u-%02u %02lld:%02lld:%02lld",
                  static_cast<int>(date.year()), static_cast<unsigned>(date.month()),
                  static_cast<unsigned>(date.day()), static_cast<long long>(time.hours().count()),
                  static_cast<long long>(time.minutes().count()),
                  static_cast<long long>(time.seconds().count()));
    lastSecond_ = when;
    lastText_ = text;
    return lastText_;
}

}  // namespace kt::journal
