#pragma once

#include "campaign/state/figure.h"

#include <array>
#include <stdexcept>

namespace provinces {

inline constexpr int province_count = 30;

// One figure for each of the provinces 1 to 30, and a cell 0 that belongs to none. Any number
// reaches the cell nearest to it; if there is no such cell, std::out_of_range is thrown.
class ProvinceTable {
public:
    static bool has_cell(double province) {
        const double cell = nearest_integer(province);
        return cell >= 0 && cell <= province_count;
    }

    Figure& operator[](double province) { return cells_[index_of(province)]; }
    Figure operator[](double province) const { return cells_[index_of(province)]; }

private:
    static std::size_t index_of(double province) {
        if (!has_cell(province))
            throw std::out_of_range("no such province");
        return static_cast<std::size_t>(nearest_integer(province));
    }

    std::array<Figure, province_count + 1> cells_{};
};

} // namespace provinces
