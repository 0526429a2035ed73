#include "platform/random_generator.h"

#include <gtest/gtest.h>

namespace provinces {
namespace {

TEST(RandomGenerator, DrawsItsFixedSequenceAndSeedingKeepsTheLowByte) {
    RandomGenerator random;
    EXPECT_EQ(random.draw(), 11837123.0 / 16777216);
    EXPECT_EQ(random.random_below(1000), 533);
    EXPECT_EQ(random.state(), 0x888E7AU);

    random.seed(36000); // as a double 0x40E19400'00000000, and 0x40E1 ^ 0x9400 is 0xD4E1
    EXPECT_EQ(random.state(), 0xD4E17AU);
}

} // namespace
} // namespace provinces
