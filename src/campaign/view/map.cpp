/*
 * Paints the map by flood filling, with white lines as the only barrier. Numbers and outline come
 * first; then, province by province, the borders that close it off are drawn and it is filled with
 * its ruler's colour. The sea and the outer land are filled last. The tables and the order of
 * drawing depend on each other, so neither can be changed alone.
 */
#include "campaign/view/map.h"

#include <algorithm>
#include <string>

namespace provinces {
namespace {

// Lines and numbers are white, and every white pixel stops a fill.
constexpr Colour ink = Colour::white;

// The label is placed by text row and column, the seed by pixel. The seed must lie inside the
// province as enclosed when its turn comes, for the fill spreads from there to the nearest white
// lines.
struct MapProvince {
    int number;
    Cell label_cell;
    Point fill_seed;
};

// A province has at most two rows of its own, as its other sides are the outline or borders drawn
// for lower numbers. Provinces 29 and 30 have none: by then they are already enclosed.
struct MapBorder {
    int province; // it is drawn just before this province is filled
    Point from;
    Point to;
};

struct OuterFill {
    Point seed;
    Colour colour;
};

// clang-format off
constexpr Point map_outline[] = {
    {100, 100}, {200, 130}, {250, 170}, {300, 145}, {380,  85},
    {400, 105}, {410, 145}, {390, 170}, {360, 265}, {350, 320},
    {320, 360}, {250, 400}, {180, 420}, {150, 390}, {120, 360},
    { 70, 300}, { 40, 260}, { 60, 220}, {120, 180}, { 90, 150},
};

constexpr MapProvince map_provinces[province_count] = {
    // province  row, column    fill seed
    { 1,         { 7, 47},      {345, 118}},
    { 2,         { 9, 42},      {345, 138}},
    { 3,         {11, 37},      {281, 200}},
    { 4,         {13, 32},      {270, 200}},
    { 5,         {11, 27},      {210, 170}},
    { 6,         {10, 22},      {160, 150}},
    { 7,         { 9, 16},      {100, 150}},
    { 8,         {14, 14},      {140, 190}},
    { 9,         {14, 19},      {160, 190}},
    {10,         {14, 25},      {190, 190}},
    {11,         {15, 30},      {250, 250}},
    {12,         {16, 36},      {270, 250}},
    {13,         {14, 40},      {330, 220}},
    {14,         {10, 47},      {370, 180}},
    {15,         {15, 45},      {370, 200}},
    {16,         {18, 42},      {350, 280}},
    {17,         {19, 32},      {270, 290}},
    {18,         {17, 25},      {200, 270}},
    {19,         {16, 21},      {170, 270}},
    {20,         {17, 11},      { 70, 290}},
    {21,         {18, 16},      {110, 290}},
    {22,         {20, 24},      {190, 300}},
    {23,         {22, 27},      {230, 320}},
    {24,         {21, 35},      {270, 320}},
    {25,         {21, 40},      {320, 320}},
    {26,         {24, 32},      {270, 370}},
    {27,         {25, 25},      {200, 370}},
    {28,         {23, 20},      {160, 340}},
    {29,         {21, 18},      {150, 310}},
    {30,         {21, 14},      {100, 310}},
};

// The outline and the borders up to a province's own enclose that province. The joints are exact:
// an end point that is one pixel short lets one province flood the next.
constexpr MapBorder map_borders[] = {
    // province  from        to
    { 1,         {330, 123}, {405, 120}},
    { 2,         {367, 121}, {330, 170}},
    { 2,         {330, 170}, {300, 145}},
    { 3,         {330, 170}, {300, 220}},
    { 3,         {300, 220}, {250, 170}},
    { 4,         {300, 220}, {225, 215}},
    { 4,         {225, 215}, {230, 155}},
    { 5,         {227, 200}, {190, 180}},
    { 5,         {190, 180}, {200, 130}},
    { 6,         {190, 180}, {120, 180}},
    { 6,         {120, 180}, {150, 115}},
    { 7,         {150, 180}, {100, 250}},
    { 7,         {100, 250}, { 60, 220}},
    { 8,         {100, 250}, {170, 230}},
    { 8,         {170, 230}, {190, 180}},
    { 9,         {170, 230}, {220, 240}},
    { 9,         {220, 240}, {224, 215}},
    {10,         {220, 240}, {250, 280}},
    {10,         {250, 280}, {280, 220}},
    {11,         {250, 280}, {310, 270}},
    {11,         {310, 270}, {300, 220}},
    {12,         {310, 270}, {350, 200}},
    {12,         {350, 200}, {339, 158}},
    {13,         {350, 200}, {390, 170}},
    {14,         {322, 250}, {360, 265}},
    {15,         {300, 272}, {300, 300}},
    {15,         {300, 300}, {351, 310}},
    {16,         {300, 300}, {220, 320}},
    {16,         {220, 320}, {230, 254}},
    {17,         {220, 320}, {190, 280}},
    {17,         {190, 280}, {180, 233}},
    {18,         {190, 280}, {100, 249}},
    {19,         {120, 257}, { 75, 304}},
    {20,         { 75, 304}, {170, 300}},
    {20,         {170, 300}, {180, 278}},
    {21,         {170, 300}, {180, 340}},
    {21,         {180, 340}, {220, 320}},
    {22,         {180, 340}, {220, 370}},
    {22,         {220, 370}, {260, 310}},
    {23,         {228, 360}, {290, 345}},
    {23,         {290, 345}, {310, 303}},
    {24,         {290, 345}, {310, 364}},
    {25,         {220, 370}, {230, 405}},
    {26,         {207, 360}, {160, 400}},
    {27,         {177, 330}, {120, 361}},
    {28,         {120, 361}, {131, 302}},
};
// clang-format on

constexpr OuterFill map_outer_fills[] = {
    {{400, 300}, Colour::blue}, // the sea
    {{1, 1}, Colour::green},    // the land beyond the provinces
};

// The fills run in table order and rely on the borders of all lower numbers. Were 12 filled before
// 11, the line between them would be missing and the colour would spill across. A missing row is
// caught too, since the array would then end in a province numbered 0.
static_assert(std::ranges::is_sorted(map_provinces, {}, &MapProvince::number));

// The numbers must be white and drawn before the fills, which then flow around them. In another
// colour they would be painted over.
void draw_numbers(Screen& screen) {
    screen.set_text_colour(ink);
    for (const MapProvince& province : map_provinces) {
        screen.move_cursor(province.label_cell);
        screen.print_line(std::to_string(province.number));
    }
}

void draw_outline(Screen& screen) {
    constexpr std::size_t corners = std::size(map_outline);
    // The remainder closes the ring: after the last of the 20 points, index 19, comes 20 % 20 = 0,
    // which joins (90, 150) to (100, 100).
    for (std::size_t corner = 0; corner < corners; ++corner)
        screen.draw_line(map_outline[corner], map_outline[(corner + 1) % corners], ink);
}

void draw_provinces(const GameState& state, Screen& screen) {
    for (const MapProvince& province : map_provinces) {
        // For province 3 this draws (330, 170) to (300, 220) and on to (250, 170). With the line
        // from (330, 170) to (300, 145) drawn for province 2, and the outline from there to (250,
        // 170), the area is closed. Its seed (281, 200) lies one pixel inside, since the new
        // border passes x = 280 at that height.
        for (const MapBorder& border : map_borders) {
            if (border.province == province.number)
                screen.draw_line(border.from, border.to, ink);
        }
        // A province without a ruler is filled as well, in black, which covers the colour of a
        // former ruler.
        const Colour colour = ruler_colour(state.province_ruler[province.number]);
        screen.fill_area(province.fill_seed, colour, ink);
    }
}

} // namespace

Colour ruler_colour(double ruler) {
    // Rounding comes before the cast because a cast alone cuts off the fraction: 2.9999 would
    // become 2 instead of 3. The range is not checked, so the ruler must be a number that stands
    // for a colour.
    return static_cast<Colour>(static_cast<int>(nearest_integer(ruler)));
}

void draw_map(const GameState& state, Screen& screen) {
    draw_numbers(screen);
    draw_outline(screen);
    draw_provinces(state, screen);
    // The sea and the outer land are kept apart by the two coast lines of the screen frame, which
    // meet the outline at (410, 145) and (180, 420). Without them the second fill would run over
    // the first.
    for (const OuterFill& fill : map_outer_fills)
        screen.fill_area(fill.seed, fill.colour, ink);
}

} // namespace provinces
