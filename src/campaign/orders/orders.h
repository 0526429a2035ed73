#pragma once

#include "campaign/state/game_state.h"

namespace provinces {

// The order numbers. They are compared exactly, so 2.5 names no order.
inline constexpr int order_hire = 0;
inline constexpr int order_arms = 1;
inline constexpr int order_give = 2;
inline constexpr int order_land = 3;
inline constexpr int order_flood_control = 4;
inline constexpr int order_economy = 5;
inline constexpr int order_technology = 6;
inline constexpr int order_train = 7;
inline constexpr int order_war = 8;
inline constexpr int order_done = 9;
inline constexpr int order_end = 10;

// What one point of a figure costs in money, or of morale in food.
inline constexpr int point_price = 10;

// The orders that work alike for the player and the computer. Each acts on the current province,
// does nothing where there is nothing to gain, and spends what it is told to, there or not.
void hire(GameState& state, double money);
void give(GameState& state, double food);

// Carries out LAND, FLOOD, ECONO or TECH, if that is the order being given.
void develop(GameState& state, double money);

// False if the army has nothing left to learn.
bool train(GameState& state);

// Which of the three rates of the order ARMS a technology earns: 0, 1 or 2.
int arms_rate(Figure technology);

} // namespace provinces
