#pragma once

#include "platform/screen.h"

#include <string>

namespace provinces {

// The white text in a picture from this cell to the end of its row, or in so many cells, without
// trailing spaces. The cursor reads as '_', and a cell that holds anything else as '~'.
std::string text_at(const Canvas& picture, Cell first, int count = Screen::columns);

} // namespace provinces
