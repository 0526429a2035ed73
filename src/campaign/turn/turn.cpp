/*
 * Runs the campaign as an endless series of province turns. A turn moves on to the next ruled
 * province, applies calendar and chance, limits the figures, shows the screen and then hands over
 * to the player's or the computer's orders. The current province in the game state links these
 * steps: on entry it is still the one that played last.
 */
#include "campaign/turn/turn.h"

#include "campaign/orders/computer_orders.h"
#include "campaign/orders/player_orders.h"
#include "campaign/turn/calendar.h"
#include "campaign/turn/disasters.h"
#include "campaign/turn/limits.h"
#include "campaign/turn/rebellion.h"
#include "campaign/view/campaign_screen.h"

namespace provinces {
namespace {

// The check comes before the step, so it concerns the province being left, and the unruled ones
// passed over are checked too. Going past the last province wraps to 1 and adds a month. With no
// ruled province at all the loop would not end.
void advance_province(GameState& state, RandomGenerator& random, Console& console) {
    do {
        check_rebellion(state, random, console);
        state.current_province += 1;
        if (state.current_province > province_count) {
            state.current_province = 1;
            state.game_month += 1;
        }
    } while (state.province_ruler[state.current_province] == no_ruler);
}

} // namespace

void begin_turn(GameState& state, RandomGenerator& random, Console& console) {
    // A battle asks the player for tactics while this is set, so it must not linger from an
    // earlier turn.
    state.attacker_is_player = false;
    advance_province(state, random, console);

    // While province 1 has no ruler it gets no turn, and there are neither harvests nor disasters.
    const bool first_province = state.current_province == 1;
    if (first_province && state.game_month == harvest_month)
        harvest(state, random);
    // Not tied to province 1: when that has no ruler, the year closes at the next province that
    // has one.
    if (state.game_month > months_in_year)
        close_year(state, random);
    if (first_province)
        strike_disaster(state, random, console);

    // Comes last, so that the screen and the orders see figures already limited after harvest and
    // disaster.
    clamp_province_figures(state);
}

void play_province_turn(GameState& state, RandomGenerator& random, Console& console) {
    begin_turn(state, random, console);
    draw_campaign_screen(state, console.screen());
    console.end_step();

    const Figure ruler = state.province_ruler[state.current_province];
    if (!governs(ruler))
        return;
    if (ruler == state.player_ruler)
        play_player_orders(state, random, console);
    else
        play_computer_orders(state, random, console);
}

void run_campaign(GameState& state, RandomGenerator& random, Console& console) {
    for (;;)
        play_province_turn(state, random, console);
}

} // namespace provinces
