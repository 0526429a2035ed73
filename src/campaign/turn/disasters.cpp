/*
 * Draws one province and one roll a call, and lets the roll pick at most one disaster from a table
 * of ranges. Each disaster is a function built from a few shared kinds of loss, which change the
 * province's figures in place. Within a disaster the order of losses counts, because a figure that
 * has just been lowered may be the protection for the next one. No figure is held at 0 here.
 */
#include "campaign/turn/disasters.h"

#include "campaign/view/messages.h"

namespace provinces {
namespace {

// A protection greater than the blow turns the loss into a gain.
void lose_unless_protected(Figure& figure, int worst_blow, Figure protection,
                           RandomGenerator& random) {
    // With a worst blow of 120 and a draw of 0.5 the blow is 60: protection 40 costs 20 points,
    // protection 75 adds 15.
    figure -= integer_part(Figure(random.draw() * worst_blow) - protection);
}

void lose_up_to_a_third(Figure& figure, RandomGenerator& random) {
    // A draw of 0.5 takes a sixth: 900 loses 150. Rounding down lets very small figures escape.
    figure -= integer_part(figure * random.draw() / 3);
}

void lose_heart(Figure& morale, RandomGenerator& random) {
    // Costs at least 10 points and less than 40.
    morale = morale - random.random_below(30) - 10;
}

void inundate(GameState& state, RandomGenerator& random, int province, int worst_breach) {
    // References, so that each step sees the loss before it: the weakened flood control shields
    // the land, and the reduced land shields the economy.
    Figure& flood_control = state.province_flood_control[province];
    Figure& land = state.province_land[province];
    flood_control -= random.random_below(worst_breach);
    lose_unless_protected(land, 120, flood_control, random);
    lose_unless_protected(state.province_economy[province], 100, land, random);
    lose_heart(state.province_morale[province], random);
}

void disaster_flood(GameState& state, RandomGenerator& random, int province) {
    // A flood and a typhoon differ only in how far they can breach the flood control.
    inundate(state, random, province, 30);
}

void disaster_typhoon(GameState& state, RandomGenerator& random, int province) {
    inundate(state, random, province, 50);
}

void disaster_locusts(GameState& state, RandomGenerator& random, int province) {
    Figure& land = state.province_land[province];
    // Must come before the economy's loss, which the remaining land softens.
    land -= random.random_below(50);
    lose_unless_protected(state.province_economy[province], 100, land, random);
    lose_heart(state.province_morale[province], random);
    lose_up_to_a_third(state.province_food[province], random);
}

void disaster_plague(GameState& state, RandomGenerator& random, int province) {
    // Nothing protects against these losses, and land and food are left alone.
    state.province_economy[province] -= random.random_below(50);
    lose_heart(state.province_morale[province], random);
    lose_up_to_a_third(state.province_soldiers[province], random);
    lose_up_to_a_third(state.province_population[province], random);
}

struct Disaster {
    // Both ends belong to the range. The ranges must not overlap, or one roll would strike twice.
    int first_roll;
    int last_roll;
    const char* message;
    void (*strike)(GameState&, RandomGenerator&, int province);
};

// clang-format off
constexpr Disaster disasters[] = {
    // rolls  message           effect
    {0, 4,    "A FLOOD HIT",    disaster_flood},
    {5, 5,    "A TYPHOON HIT",  disaster_typhoon},
    {6, 8,    "LOCUSTS HIT",    disaster_locusts},
    {9, 9,    "THE PLAQUE HIT", disaster_plague},
};
// clang-format on

} // namespace

void strike_disaster(GameState& state, RandomGenerator& random, Console& console) {
    // Any province can be drawn, governed or not. Both draws are made even when nothing happens,
    // which is the case for rolls 10 to 99.
    const int disaster_province = random.random_below(province_count) + 1;
    const int disaster_roll = random.random_below(100);
    for (const Disaster& disaster : disasters) {
        if (disaster_roll >= disaster.first_roll && disaster_roll <= disaster.last_roll) {
            disaster.strike(state, random, disaster_province);
            announce_disaster(console, disaster.message, disaster_province);
        }
    }
    // Reached on every call, whether or not a disaster was announced.
    erase_disaster_message(console.screen());
}

} // namespace provinces
