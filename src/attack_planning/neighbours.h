#pragma once

#include <span>

namespace provinces {

// The provinces that border this one, in the order in which an attack on them is weighed. Empty
// unless the number is exactly one of 1 to 30.
std::span<const int> neighbours_of(double province);

} // namespace provinces
