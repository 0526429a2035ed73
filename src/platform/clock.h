#pragma once

namespace provinces {

// Whole seconds since midnight, local time.
float seconds_since_midnight();

} // namespace provinces
