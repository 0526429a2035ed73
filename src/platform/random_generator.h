#pragma once

#include <bit>
#include <cstdint>

namespace provinces {

// A 24-bit linear congruential generator.
class RandomGenerator {
public:
    static constexpr std::uint32_t modulus = 1U << 24;
    static constexpr double highest_draw = (modulus - 1.0) / modulus;

    constexpr RandomGenerator() = default;
    constexpr explicit RandomGenerator(std::uint32_t state) : state_(state) {}

    // Folds the upper half of the value's bits into the upper 16 bits of the state.
    constexpr void seed(double value) {
        const auto high = static_cast<std::uint32_t>(std::bit_cast<std::uint64_t>(value) >> 32);
        const std::uint32_t folded = (high ^ (high >> 16)) & 0xFFFF;
        state_ = (folded << 8) | (state_ & 0xFF);
    }

    // A fraction from 0 up to, but not including, 1.
    constexpr double draw() {
        state_ = (state_ * 16598013 + 12820163) % modulus;
        return static_cast<double>(state_) / modulus;
    }

    // A whole number from 0 to limit - 1, out of one draw.
    constexpr int random_below(int limit) { return static_cast<int>(draw() * limit); }

    constexpr std::uint32_t state() const { return state_; }

private:
    std::uint32_t state_ = 327680;
};

} // namespace provinces
