// What a turn costs, to be read against one plain clear of the screen's pixels: the campaign screen
// should take at most 60 clears, and a computer turn's rules at most one.

#include "attack_planning/attack_planning.h"
#include "campaign/orders/computer_orders.h"
#include "campaign/setup/setup.h"
#include "campaign/turn/turn.h"
#include "campaign/view/campaign_screen.h"
#include "support/test_game.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

namespace provinces {
namespace {

// A demonstration some years on, with a ruler in every province.
struct GameInProgress : TestGame {
    GameInProgress() {
        play(set_up_campaign, "6\n0\n");
        for (int turn = 0; turn < 1000; ++turn)
            play(play_province_turn);
    }
};

void plain_clear(benchmark::State& timer) {
    std::vector<unsigned char> pixels(std::size_t{Canvas::width} * Canvas::height);
    while (timer.KeepRunning()) {
        std::memset(pixels.data(), 0, pixels.size());
        benchmark::DoNotOptimize(pixels.data());
    }
}
BENCHMARK(plain_clear);

void campaign_screen(benchmark::State& timer) {
    GameInProgress game;
    while (timer.KeepRunning())
        draw_campaign_screen(game.state, game.console.screen());
}
BENCHMARK(campaign_screen);

// Every turn plans an attack here, which is more than real turns do; none is fought, since a
// battle draws. The state is put back every year so that the figures stay typical.
void computer_turn_rules(benchmark::State& timer) {
    constexpr int turns_in_year = 12 * province_count;
    GameInProgress game;
    const GameState start = game.state;
    while (timer.KeepRunningBatch(turns_in_year)) {
        game.state = start;
        for (int turn = 0; turn < turns_in_year; ++turn) {
            begin_turn(game.state, game.random, game.console);
            give_computer_orders(game.state, game.random);
            plan_computer_attack(game.state);
        }
    }
}
BENCHMARK(computer_turn_rules);

} // namespace
} // namespace provinces
