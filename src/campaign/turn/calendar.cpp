#include "campaign/turn/calendar.h"

namespace provinces {
namespace {

// What a province gets out of its land as food, or out of its economy as money.
double yield(const GameState& state, int province, const ProvinceTable& source) {
    return integer_part(state.province_morale[province] / 10) * source[province] +
           state.province_population[province];
}

} // namespace

void harvest(GameState& state, RandomGenerator& random) {
    for (int province = 1; province <= province_count; ++province) {
        if (governs(state.province_ruler[province])) {
            state.province_morale[province] -= random.random_below(10);
            state.province_food[province] += yield(state, province, state.province_land);
        }
    }
}

void close_year(GameState& state, RandomGenerator& random) {
    for (int province = 1; province <= province_count; ++province) {
        if (governs(state.province_ruler[province])) {
            state.province_money[province] += yield(state, province, state.province_economy);
            state.province_morale[province] -= random.random_below(10);
        }
        if (state.province_soldiers[province] > state.province_food[province])
            state.province_soldiers[province] = state.province_food[province];

        Figure& population = state.province_population[province];
        population += integer_part(population / 10);
    }
    state.game_month = 1;
    state.game_year += 1;
}

} // namespace provinces
