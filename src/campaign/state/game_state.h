#pragma once

#include "campaign/state/figure.h"
#include "campaign/state/province_table.h"
#include "campaign/state/rulers.h"

namespace provinces {

// All that a campaign remembers. Everything starts at 0.
struct GameState {
    ProvinceTable province_population;
    ProvinceTable province_ruler;
    ProvinceTable province_soldiers;
    ProvinceTable province_arms;
    ProvinceTable province_training;
    ProvinceTable province_morale;
    ProvinceTable province_land;
    ProvinceTable province_flood_control;
    ProvinceTable province_economy;
    ProvinceTable province_technology;
    ProvinceTable province_money;
    ProvinceTable province_food;

    // The answers to the two menus, as typed.
    Figure scenario_choice;
    Figure player_ruler;

    Figure game_year;
    Figure game_month;
    Figure current_province; // whose turn it is; 0 before the first turn

    // The order being given. The player's amount is money or food; the computer's two amounts
    // count tens of them.
    Figure order_choice;
    Figure order_amount;
    Figure computer_give_amount;

    // The war being fought. The player's target is kept as typed, so it can be fractional.
    Figure attacker_province;
    Figure defender_province;
    bool attacker_is_player = false;

    // The attacking army, taken out of its province.
    Figure attack_soldiers;
    Figure attack_training;
    Figure attack_food;
    Figure attack_arms;
    Figure attack_money;

    // The defending stocks: copies, written back only if the province holds.
    Figure defence_soldiers;
    Figure defence_training;
    Figure defence_food;
    Figure defence_arms;
    Figure defence_money;
};

} // namespace provinces
