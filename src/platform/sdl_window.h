#pragma once

#include "platform/host.h"

#include <memory>

namespace provinces {

// Opens the real window, or throws std::runtime_error with one line that says why it cannot.
std::unique_ptr<Host> open_window();

} // namespace provinces
