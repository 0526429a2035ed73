/*
 * Holds the map as one row of neighbours for each province and looks a row up by province number.
 * The rows are checked while compiling, so a border entered on one side only, or twice, stops the
 * build. The spans handed out point into the constant table and stay valid for the whole run.
 */
#include "attack_planning/neighbours.h"

#include "campaign/state/province_table.h"

#include <algorithm>

namespace provinces {
namespace {

struct Row {
    int province;
    int entries[6]; // the unused ones are 0

    constexpr std::span<const int> neighbours() const {
        // Ends at the first 0, or at the end of the array when all six entries are used, so a 0 in
        // the middle would hide what follows it.
        return {std::begin(entries), std::ranges::find(entries, 0)};
    }
};

// The order within a row matters: of several neighbours that could be attacked, the last one is.
// clang-format off
constexpr Row province_neighbours[province_count] = {
    { 1, { 2, 14}},
    { 2, { 1, 14, 13,  3}},
    { 3, { 2, 13,  4}},
    { 4, { 5, 11, 10, 12,  3}},
    { 5, { 6, 10,  4}},
    { 6, { 5,  9,  8,  7}},
    { 7, { 6}},
    { 8, { 6,  9, 20}},
    { 9, { 6, 10, 19,  8}},
    {10, { 5, 11,  4, 18, 19,  9}},
    {11, { 4, 17, 10, 12, 18}},
    {12, { 4, 17, 13, 16, 11}},
    {13, { 2, 14, 15, 16, 12,  3}},
    {14, { 1,  2, 13, 15}},
    {15, {13, 14, 16}},
    {16, {13, 17, 24, 15, 12, 25}},
    {17, {11, 16, 24, 23, 12, 18}},
    {18, {10, 17, 22, 19, 11}},
    {19, { 9, 10, 22, 21, 20, 18}},
    {20, { 8, 19, 21}},
    {21, {20, 29, 22, 19, 30}},
    {22, {19, 23, 28, 21, 29, 18}},
    {23, {22, 17, 24, 26, 27, 28}},
    {24, {17, 16, 25, 26, 23}},
    {25, {16, 24, 26}},
    {26, {25, 24, 23, 27}},
    {27, {23, 28, 26}},
    {28, {29, 22, 23, 27}},
    {29, {30, 22, 21, 28}},
    {30, {21, 29}},
};
// clang-format on

constexpr bool is_listed_by_its_neighbours(const Row& row) {
    return std::ranges::all_of(row.neighbours(), [&](int neighbour) {
        const Row& other = province_neighbours[neighbour - 1];
        // Row n must sit at index n - 1, which the first test confirms. The count must be exactly
        // 1: 0 is a one-sided border, 2 a repeated entry.
        return other.province == neighbour && std::ranges::count(other.entries, row.province) == 1;
    });
}

static_assert(std::ranges::all_of(province_neighbours, is_listed_by_its_neighbours));

} // namespace

std::span<const int> neighbours_of(double province) {
    // The number is compared unrounded, so 2.5 finds no row and gives an empty span.
    const Row* row = std::ranges::find(province_neighbours, province, &Row::province);
    return row == std::end(province_neighbours) ? std::span<const int>() : row->neighbours();
}

} // namespace provinces
