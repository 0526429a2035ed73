/*
 * Decides by a single roll whether the current province falls to the rebels. The roll, the morale
 * and the ruler must all allow it. A fallen province gets the rebel ruler and newly drawn figures,
 * and only then is the news shown. Its population is left as it was.
 */
#include "campaign/turn/rebellion.h"

#include "campaign/view/messages.h"

namespace provinces {
namespace {

constexpr int lowest_safe_morale = 5;

// Nobody ever rises against ruler 10.
bool can_be_overthrown(Figure ruler) {
    return governs(ruler) && ruler != 10;
}

// Each draw takes the next number of the shared generator, so reordering these lines changes the
// figures that a given sequence yields.
void hand_to_rebels(GameState& state, RandomGenerator& random) {
    const Figure here = state.current_province;
    state.province_ruler[here] = rebel_ruler;
    state.province_food[here] = random.random_below(500);
    state.province_soldiers[here] = random.random_below(100);
    state.province_money[here] = random.random_below(2000);
    state.province_arms[here] = 0;
    state.province_training[here] = 0;
    state.province_land[here] = random.random_below(100);
    state.province_flood_control[here] = random.random_below(100);
    state.province_economy[here] = random.random_below(100);
    state.province_technology[here] = random.random_below(100);
    state.province_morale[here] = random.random_below(100);
}

} // namespace

void check_rebellion(GameState& state, RandomGenerator& random, Console& console) {
    // Rolled even for a province that cannot rebel: every later draw depends on it.
    const int rebellion_roll = random.random_below(100);

    const Figure here = state.current_province;
    // Both limits are strict: a roll of 90 or a morale of exactly 5 leaves the ruler in place.
    if (rebellion_roll > 90 && state.province_morale[here] < lowest_safe_morale &&
        can_be_overthrown(state.province_ruler[here])) {
        hand_to_rebels(state, random);
        announce_rebellion(state, console);
        // Drawing the campaign screen does not clear it, so the announcement would otherwise stay
        // visible in the order panel.
        console.screen().clear();
    }
}

} // namespace provinces
