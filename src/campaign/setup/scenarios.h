#pragma once

#include <span>

namespace provinces {

// The starting figures of one province. A province without a row has no ruler and no figures.
struct ScenarioRow {
    int province;
    int ruler;
    int soldiers;
    int arms;
    int training;
    int morale;
    int land;
    int flood_control;
    int economy;
    int technology;
    int money;
    int food;
};

struct Scenario {
    int choice; // in the scenario menu
    int year;
    const char* title;
    std::span<const ScenarioRow> rows;
};

std::span<const Scenario> scenario_tables();

// The scenario whose menu choice is exactly this number, or null.
const Scenario* find_scenario(double choice);

} // namespace provinces
