#pragma once

#include "platform/colour.h"

#include <array>
#include <span>

namespace provinces {

// A pixel position: x to the right and y downwards, from (0, 0) at the top left.
struct Point {
    int x;
    int y;
};

// The pixels of the screen and the shapes that can be drawn on them. Whatever lies beyond an edge
// is cut off. A box is given by any two opposite corners, both included.
class Canvas {
public:
    static constexpr int width = 640;
    static constexpr int height = 480;

    void draw_line(Point from, Point to, Colour colour);
    void draw_box(Point corner, Point opposite, Colour colour);
    void fill_box(Point corner, Point opposite, Colour colour);

    // Paints every pixel that horizontal and vertical steps reach from the start without entering
    // the border colour, whatever colour it had.
    void fill_area(Point start, Colour colour, Colour border);

    // The pixels of one row, for y from 0 to height - 1.
    std::span<Colour, width> row(int y) { return rows_[static_cast<std::size_t>(y)]; }
    std::span<const Colour, width> row(int y) const { return rows_[static_cast<std::size_t>(y)]; }

    // One pixel, which must lie on the canvas.
    Colour& operator[](Point point) { return row(point.y).data()[point.x]; }
    Colour operator[](Point point) const { return row(point.y).data()[point.x]; }

    bool operator==(const Canvas&) const = default;

private:
    std::array<std::array<Colour, width>, height> rows_{};
};

} // namespace provinces
