/*
 * Turns the system's local time into seconds: 01:02:03 gives (1 * 60 + 2) * 60 + 3 = 3723.
 */
#include "platform/clock.h"

#include <ctime>

namespace provinces {

float seconds_since_midnight() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return static_cast<float>((local.tm_hour * 60 + local.tm_min) * 60 + local.tm_sec);
}

} // namespace provinces
