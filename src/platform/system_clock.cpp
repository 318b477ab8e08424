/*
 * Reads the time afresh on each call and keeps no state; Seconds is for measuring spans, since its
 * zero point is arbitrary.
 */
#include "platform/system_clock.h"

#include <chrono>
#include <ctime>

namespace corvessa {

double SystemClock::Seconds() const {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

DateTime SystemClock::Local() const {
    std::timespec now{};
    std::timespec_get(&now, TIME_UTC);
    std::tm local{};
    localtime_r(&now.tv_sec, &local);
    const double second = local.tm_sec + double(now.tv_nsec) / 1e9;
    // A tm_year of 126 and a tm_mon of 0 become 2026 and 1.
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, second};
}

}  // namespace corvessa
