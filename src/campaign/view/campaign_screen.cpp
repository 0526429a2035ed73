#include "campaign/view/campaign_screen.h"

#include "campaign/view/map.h"

namespace provinces {
namespace {

struct LegendEntry {
    int ruler;
    Point box; // its top left corner
    Cell name;
};

struct Line {
    Point from;
    Point to;
};

struct Box {
    Point corner;
    Point opposite;
};

struct StatusField {
    const char* label;
    ProvinceTable GameState::*table;
    Cell cell; // of the label; the value follows five columns on
    Box box;
};

constexpr int legend_box_size = 11;
constexpr int status_label_width = 5;
constexpr Box status_panel{{451, 0}, {639, 189}};

// clang-format off
constexpr LegendEntry ruler_legend[ruler_count] = {
    // ruler  box         row, column
    { 1,      {460, 354}, {23, 61}},
    { 2,      {460, 370}, {24, 61}},
    { 3,      {460, 386}, {25, 61}},
    { 4,      {460, 402}, {26, 61}},
    { 5,      {460, 418}, {27, 61}},
    { 6,      {550, 354}, {23, 72}},
    { 7,      {550, 370}, {24, 72}},
    { 8,      {550, 386}, {25, 72}},
    { 9,      {550, 402}, {26, 72}},
    {10,      {550, 418}, {27, 72}},
};

constexpr Line screen_frame[] = {
    {{450, 340}, {640, 340}}, // between the order panel and the legend
    {{450,   0}, {450, 480}}, // between the map and the panels
    {{410, 145}, {450,  80}}, // the coast north of the provinces
    {{180, 420}, {100, 480}}, // the coast south of them
    {{450, 190}, {640, 190}}, // between the status panel and the order panel
};

// The left column comes first: where one of its values is long, the right column covers its end.
constexpr StatusField status_fields[] = {
    // label  figure                              row, column  box corners
    {"SOLD",  &GameState::province_soldiers,      { 3, 59},    {{460,  30}, {500,  50}}},
    {"ARMS",  &GameState::province_arms,          { 5, 59},    {{460,  62}, {500,  82}}},
    {"TRAIN", &GameState::province_training,      { 7, 59},    {{460,  94}, {505, 112}}},
    {"MORAL", &GameState::province_morale,        { 9, 59},    {{460, 126}, {505, 146}}},
    {"MONEY", &GameState::province_money,         {11, 59},    {{460, 158}, {505, 178}}},
    {"LAND",  &GameState::province_land,          { 3, 70},    {{550,  30}, {592,  50}}},
    {"FLOOD", &GameState::province_flood_control, { 5, 70},    {{550,  62}, {592,  82}}},
    {"ECONO", &GameState::province_economy,       { 7, 70},    {{550,  94}, {592, 114}}},
    {"TECH",  &GameState::province_technology,    { 9, 70},    {{550, 126}, {585, 148}}},
    {"FOOD",  &GameState::province_food,          {11, 70},    {{550, 158}, {585, 178}}},
};
// clang-format on

void draw_ruler_legend(Screen& screen) {
    screen.set_text_colour(Colour::white);
    for (const auto& [ruler, box, name] : ruler_legend) {
        const Point opposite{box.x + legend_box_size - 1, box.y + legend_box_size - 1};
        screen.fill_box(box, opposite, ruler_colour(ruler));
        screen.move_cursor(name);
        screen.print_line(ruler_name(ruler));
    }
}

// A value too long for its field wraps to the next row, where it lands in the map.
void print_status_texts(const GameState& state, Screen& screen) {
    screen.move_cursor({1, 58});
    screen.print_line("PROV.", state.current_province);
    screen.move_cursor({1, 67});
    screen.print_line("YEAR-", state.game_year, state.game_month);
    for (const StatusField& field : status_fields) {
        screen.move_cursor({field.cell.row, field.cell.column + status_label_width});
        screen.print_line((state.*field.table)[state.current_province]);
    }
    screen.move_cursor({2, 62});
    screen.print_line("POP-", state.province_population[state.current_province]);
}

void draw_status_labels(Screen& screen) {
    screen.set_text_colour(Colour::brown);
    for (const StatusField& field : status_fields) {
        screen.draw_box(field.box.corner, field.box.opposite, Colour::brown);
        screen.move_cursor(field.cell);
        screen.print_line(field.label);
    }
    screen.set_text_colour(Colour::white);
}

} // namespace

void show_province_status(const GameState& state, Screen& screen) {
    screen.fill_box(status_panel.corner, status_panel.opposite, Colour::black);
    print_status_texts(state, screen);
    draw_status_labels(screen); // last, because the texts' cells cut into the boxes
}

void draw_campaign_screen(const GameState& state, Screen& screen) {
    draw_ruler_legend(screen);
    for (const Line& line : screen_frame)
        screen.draw_line(line.from, line.to, Colour::white);
    show_province_status(state, screen);
    draw_map(state, screen);
}

} // namespace provinces
