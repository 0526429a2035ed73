#include "platform/canvas.h"

#include <algorithm>
#include <bitset>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace provinces {
namespace {

constexpr int last_x = Canvas::width - 1;
constexpr int last_y = Canvas::height - 1;

bool on_canvas(Point point) {
    return point.x >= 0 && point.x <= last_x && point.y >= 0 && point.y <= last_y;
}

bool beyond_one_edge(Point a, Point b) {
    return std::max(a.x, b.x) < 0 || std::min(a.x, b.x) > last_x || //
           std::max(a.y, b.y) < 0 || std::min(a.y, b.y) > last_y;
}

// The whole number nearest to the value step / steps of the way from first to last, halves away
// from zero. It is worked out in integers because a line that is one pixel off lets a fill leak.
int interpolate(int first, int last, int step, int steps) {
    const int scaled = first * steps + (last - first) * step;
    const int magnitude = (2 * std::abs(scaled) + std::abs(steps)) / (2 * std::abs(steps));
    return (scaled < 0) == (steps < 0) ? magnitude : -magnitude;
}

// Moves one end of a line along it, back to the edge that it has crossed. The result is still off
// the canvas if the line misses it.
Point cut_at_edges(Point end, Point other) {
    Point cut = end;
    if (const int x = std::clamp(cut.x, 0, last_x); x != cut.x)
        cut = {x, interpolate(end.y, other.y, x - end.x, other.x - end.x)};
    if (const int y = std::clamp(cut.y, 0, last_y); y != cut.y)
        cut = {interpolate(end.x, other.x, y - end.y, other.y - end.y), y};
    return cut;
}

// A stretch of one row between two border pixels or edges: from x = begin up to, but not
// including, x = end.
struct Run {
    int y;
    int begin;
    int end;
};

int run_begin(const Canvas& canvas, Point inside, Colour border) {
    while (inside.x > 0 && canvas[{inside.x - 1, inside.y}] != border)
        --inside.x;
    return inside.x;
}

int run_end(const Canvas& canvas, Point inside, Colour border) {
    const auto rest = canvas.row(inside.y).subspan(static_cast<std::size_t>(inside.x));
    const void* found = std::memchr(rest.data(), static_cast<int>(border), rest.size());
    if (found == nullptr)
        return Canvas::width;
    return inside.x + static_cast<int>(static_cast<const Colour*>(found) - rest.data());
}

void paint(Canvas& canvas, Run run, Colour colour) {
    const auto row = canvas.row(run.y);
    std::fill(row.begin() + run.begin, row.begin() + run.end, colour);
}

} // namespace

void Canvas::draw_line(Point from, Point to, Colour colour) {
    if (beyond_one_edge(from, to))
        return;
    const Point first = cut_at_edges(from, to);
    const Point last = cut_at_edges(to, from);
    if (!on_canvas(first) || !on_canvas(last))
        return;

    const int steps = std::max({std::abs(last.x - first.x), std::abs(last.y - first.y), 1});
    for (int step = 0; step <= steps; ++step) {
        const int x = interpolate(first.x, last.x, step, steps);
        const int y = interpolate(first.y, last.y, step, steps);
        (*this)[{x, y}] = colour;
    }
}

void Canvas::draw_box(Point corner, Point opposite, Colour colour) {
    fill_box(corner, {opposite.x, corner.y}, colour);
    fill_box(corner, {corner.x, opposite.y}, colour);
    fill_box(opposite, {opposite.x, corner.y}, colour);
    fill_box(opposite, {corner.x, opposite.y}, colour);
}

void Canvas::fill_box(Point corner, Point opposite, Colour colour) {
    if (beyond_one_edge(corner, opposite))
        return;
    const int left = std::max(std::min(corner.x, opposite.x), 0);
    const int right = std::min(std::max(corner.x, opposite.x), last_x);
    const int top = std::max(std::min(corner.y, opposite.y), 0);
    const int bottom = std::min(std::max(corner.y, opposite.y), last_y);
    for (int y = top; y <= bottom; ++y)
        paint(*this, {y, left, right + 1}, colour);
}

void Canvas::fill_area(Point start, Colour colour, Colour border) {
    if (!on_canvas(start))
        return;

    // The area may hold the fill colour already, so its pixels cannot tell where the fill has been.
    std::bitset<std::size_t{width} * height> found; // by each run's last pixel
    std::vector<Run> to_paint;

    const auto find_runs_touching = [&](int y, int begin, int end) {
        if (y < 0 || y > last_y)
            return;
        for (Point at{begin, y}; at.x < end; ++at.x) {
            if ((*this)[at] == border)
                continue;
            const int stop = run_end(*this, at, border);
            const auto last_pixel = static_cast<std::size_t>(y * width + stop - 1);
            if (!found[last_pixel]) {
                found[last_pixel] = true;
                to_paint.push_back({y, run_begin(*this, at, border), stop});
            }
            at.x = stop;
        }
    };

    find_runs_touching(start.y, start.x, start.x + 1);
    while (!to_paint.empty()) {
        const Run run = to_paint.back();
        to_paint.pop_back();
        find_runs_touching(run.y - 1, run.begin, run.end);
        find_runs_touching(run.y + 1, run.begin, run.end);
        paint(*this, run, colour);
    }
}

} // namespace provinces
