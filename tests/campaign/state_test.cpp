/*
 * Checks how ProvinceTable turns a fractional number into a cell, and which numbers it refuses.
 */
#include "campaign/state/game_state.h"

#include <gtest/gtest.h>

namespace provinces {
namespace {

TEST(ProvinceTable, ANumberReachesTheNearestCellWithHalvesGoingToTheEvenOne) {
    ProvinceTable table;
    // Each cell holds its own index, so the value read tells which cell was reached.
    for (int cell = 0; cell <= province_count; ++cell)
        table[cell] = cell;

    const std::pair<double, int> cases[] = {{-0.5, 0}, {0.5, 0}, {1.5, 2}, {2.5, 2}, {30.5, 30}};
    for (const auto& [number, cell] : cases)
        EXPECT_EQ(table[number], cell) << number;
    // -0.6 and 30.6 round to -1 and 31, just outside the table.
    for (const double number : {-0.6, 30.6, 1e30, std::nan("")})
        EXPECT_THROW(table[number], std::out_of_range) << number;
}

} // namespace
} // namespace provinces
