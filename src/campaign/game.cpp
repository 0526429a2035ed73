/*
 * Seeds the random generator first, because set-up may already draw from it, then runs the
 * campaign on the same state.
 */
#include "campaign/game.h"

#include "campaign/setup/setup.h"
#include "campaign/turn/turn.h"

namespace provinces {

void run_game(Console& console, float clock) {
    GameState state;
    RandomGenerator random;
    random.seed(clock);

    set_up_campaign(state, random, console);
    run_campaign(state, random, console);
}

} // namespace provinces
