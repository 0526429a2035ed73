/*
 * Applies the two yearly events to all provinces in number order. Both share one yield formula,
 * fed with land for food and with economy for money. Morale drives the yield, so it matters that
 * it drops before the harvest is worked out but after the income is.
 */
#include "campaign/turn/calendar.h"

namespace provinces {
namespace {

// What a province gets out of its land as food, or out of its economy as money.
double yield(const GameState& state, int province, const ProvinceTable& source) {
    // Only full tens of morale count: morale 57, a source of 40 and 800 people yield 5 * 40 + 800
    // = 1000.
    return integer_part(state.province_morale[province] / 10) * source[province] +
           state.province_population[province];
}

} // namespace

void harvest(GameState& state, RandomGenerator& random) {
    for (int seasonal_index = 1; seasonal_index <= province_count; ++seasonal_index) {
        if (governs(state.province_ruler[seasonal_index])) {
            state.province_morale[seasonal_index] -= random.random_below(10);
            state.province_food[seasonal_index] +=
                yield(state, seasonal_index, state.province_land);
        }
    }
}

void close_year(GameState& state, RandomGenerator& random) {
    for (int seasonal_index = 1; seasonal_index <= province_count; ++seasonal_index) {
        if (governs(state.province_ruler[seasonal_index])) {
            state.province_money[seasonal_index] +=
                yield(state, seasonal_index, state.province_economy);
            state.province_morale[seasonal_index] -= random.random_below(10);
        }
        // Outside the test for a ruler, so rebels and ungoverned provinces are held to their food
        // too. With 500 soldiers and 320 food, 320 stay; the food itself is not reduced.
        if (state.province_soldiers[seasonal_index] > state.province_food[seasonal_index])
            state.province_soldiers[seasonal_index] = state.province_food[seasonal_index];

        Figure& population = state.province_population[seasonal_index];
        // Growth is cut to whole people: 705 becomes 775, and fewer than 10 do not grow.
        population += integer_part(population / 10);
    }
    state.game_month = 1;
    state.game_year += 1;
}

} // namespace provinces
