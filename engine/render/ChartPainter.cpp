/*
 * Paints ring, bar and radar charts as triangles, lines, rectangles and text through a Painter.
 * Each Draw overload derives its geometry from the given rect, returns early when no room is left,
 * and issues the background or grid before the data. The chart objects supply shares and axis
 * maxima; the code here maps them to positions and keeps no state between calls.
 */
#include "engine/render/ChartPainter.h"

#include <algorithm>
#include <cmath>

#include "engine/core/NumberText.h"
#include "engine/ui/BarChart.h"
#include "engine/ui/RadarChart.h"
#include "engine/ui/RingChart.h"

namespace engine::render {

namespace {

void Label(Painter& p, const std::string& text, int size, const Color& color, TextAnchor align, const RectF& r) {
    TextStyle s;
    s.size = size;
    s.color = color;
    s.align = align;
    s.wrap = false;
    s.rich = false;
    p.DrawText(text, s, r);
}

// Axis numbers: whole numbers when whole, else one decimal.
std::string AxisText(double v) {
    // The bound keeps the cast inside the range of long long and also turns away infinity, which
    // equals its own floor. 20.0 becomes "20", while 2.5 goes on to the one-decimal form.
    if (std::floor(v) == v && std::fabs(v) < 1e15) return std::to_string(static_cast<long long>(v));
    return NumberText::F1(v);
}

}  // namespace

void ChartPainter::Draw(Painter& p, const RingChart& chart, const RectF& rect) {
    float cx = rect.x + rect.w / 2, cy = rect.y + rect.h / 2;
    // Half the shorter side keeps the circle inside the rect: 300x200 gives a radius of 100.
    float r = std::min(rect.w, rect.h) / 2;
    if (r <= 0) return;
    p.FillTriangles(RingSector(cx, cy, r, chart.innerRatio, 1.0f), chart.backgroundColor);
    p.FillTriangles(RingSector(cx, cy, r, chart.innerRatio, chart.Share()), chart.ringColor);
    if (chart.showLabel) {
        float v = chart.Value();
        // A value that is not finite has no integer form, so the label falls back to "0".
        std::string text = std::isfinite(v) ? std::to_string(TruncateToInt(v)) : "0";
        Label(p, text, chart.labelSize, chart.labelColor, TextAnchor::MiddleCenter, rect);
    }
}

void ChartPainter::Draw(Painter& p, const BarChart& chart, const RectF& rect) {
    // The second axis needs a second series, because series[1] is read for its colour below.
    const bool second = chart.secondAxis && chart.series.size() > 1;
    // Fixed margins for the axis numbers, category names and legend. A 400x300 rect with a legend
    // and one axis leaves a plot of 294x188.
    const float left = 90, bottom = 56, top = chart.showLegend ? 56 : 16, right = second ? 90 : 16;
    RectF plot{rect.x + left, rect.y + top, rect.w - left - right, rect.h - top - bottom};
    if (plot.w <= 0 || plot.h <= 0) return;
    const double axisMax = chart.AxisMax();
    const double secondMax = chart.SecondAxisMax();
    // The right axis wears its series' colour, so a player tells the two scales apart.
    const Color secondColor = second ? chart.series[1].color : chart.labelColor;
    const int ticks = 5;
    for (int i = 0; i <= ticks; ++i) {
        // Screen y grows downwards, so tick 0 lies on the bottom edge; in a plot 200 high, tick 1
        // sits 40 above it.
        float y = plot.y + plot.h - plot.h * static_cast<float>(i) / ticks;
        Color grid = chart.axisColor;
        grid.a *= i == 0 ? 1.0f : 0.25f;
        p.DrawLine(plot.x, y, plot.x + plot.w, y, grid, i == 0 ? 3.0f : 1.0f);
        Label(p, AxisText(axisMax * i / ticks), chart.labelSize, chart.labelColor, TextAnchor::MiddleRight,
              {rect.x, y - 20, left - 10, 40});
        if (second)
            Label(p, AxisText(secondMax * i / ticks), chart.labelSize, secondColor, TextAnchor::MiddleLeft,
                  {plot.x + plot.w + 10, y - 20, right - 10, 40});
    }
    p.DrawLine(plot.x, plot.y, plot.x, plot.y + plot.h, chart.axisColor, 3.0f);
    if (second) p.DrawLine(plot.x + plot.w, plot.y, plot.x + plot.w, plot.y + plot.h, secondColor, 3.0f);
    std::size_t items = chart.categories.size();
    // The longest list decides the group count, so values beyond the last category still get bars,
    // just without a name underneath.
    for (const auto& s : chart.series) items = std::max(items, s.values.size());
    // Avoids dividing by zero below; the axes then stand alone, without a legend.
    if (items == 0) return;
    const float groupW = plot.w / static_cast<float>(items);
    // At least one, so a chart with categories but no series does not divide by zero.
    const std::size_t n = std::max<std::size_t>(1, chart.series.size());
    // Bars share 70% of a group and 15% stays free on either side. A group 100 wide with two
    // series has slots of 35, each filled to 32.2 to leave a gap.
    const float barW = groupW * 0.7f / static_cast<float>(n);
    for (std::size_t i = 0; i < items; ++i) {
        float gx = plot.x + groupW * static_cast<float>(i) + groupW * 0.15f;
        for (std::size_t s = 0; s < chart.series.size(); ++s) {
            double v = chart.Value(static_cast<int>(s), static_cast<int>(i));
            if (!std::isfinite(v) || v <= 0) continue;
            // Each series is scaled by its own axis maximum and capped at the top of the plot: 30
            // against a maximum of 50 in a plot 200 high gives a bar of 120.
            float h = static_cast<float>(std::min(v / chart.AxisMaxFor(static_cast<int>(s)), 1.0)) * plot.h;
            p.FillRect({gx + barW * static_cast<float>(s), plot.y + plot.h - h, barW * 0.92f, h},
                       chart.series[s].color);
        }
        if (i < chart.categories.size())
            Label(p, chart.categories[i], chart.labelSize, chart.labelColor, TextAnchor::UpperCenter,
                  {plot.x + groupW * static_cast<float>(i), plot.y + plot.h + 8, groupW, bottom - 8});
    }
    if (chart.showLegend) {
        float x = plot.x;
        for (const auto& s : chart.series) {
            p.FillRect({x, rect.y + 14, 28, 28}, s.color);
            Label(p, s.name, chart.labelSize, chart.labelColor, TextAnchor::MiddleLeft, {x + 36, rect.y + 8, 240, 40});
            // One legend slot: the swatch and gap take 36, the name 240, and 4 stay free.
            x += 280;
        }
    }
}

void ChartPainter::Draw(Painter& p, const RadarChart& chart, const RectF& rect) {
    const int n = static_cast<int>(chart.indicators.size());
    // Fewer than three indicators cannot enclose an area.
    if (n < 3) return;
    const float cx = rect.x + rect.w / 2, cy = rect.y + rect.h / 2;
    // A band around the web is kept for the names: label size 20 reserves 44, so a 400x400 rect
    // leaves a radius of 156.
    const float labelRoom = static_cast<float>(chart.labelSize) * 2.2f;
    const float r = std::min(rect.w, rect.h) / 2 - labelRoom;
    if (r <= 0) return;
    auto point = [&](int i, float radius) {
        float x, y;
        PolygonPoint(cx, cy, radius, i, n, x, y);
        return std::pair{x, y};
    };
    // A ring count of zero or less still draws the outer outline.
    const int rings = std::max(1, chart.rings);
    for (int k = 1; k <= rings; ++k) {
        float rr = r * static_cast<float>(k) / static_cast<float>(rings);
        for (int i = 0; i < n; ++i) {
            auto [x0, y0] = point(i, rr);
            // The modulo joins the last corner back to the first.
            auto [x1, y1] = point((i + 1) % n, rr);
            p.DrawLine(x0, y0, x1, y1, chart.webColor, 1.5f);
        }
    }
    for (int i = 0; i < n; ++i) {
        auto [x, y] = point(i, r);
        p.DrawLine(cx, cy, x, y, chart.webColor, 1.5f);
        // Names are centred halfway into the reserved band, and their boxes are exactly as high as
        // the band.
        auto [lx, ly] = point(i, r + labelRoom / 2);
        Label(p, chart.indicators[static_cast<std::size_t>(i)].name, chart.labelSize, chart.labelColor,
              TextAnchor::MiddleCenter, {lx - 120, ly - labelRoom / 2, 240, labelRoom});
    }
    for (const auto& s : chart.series) {
        std::vector<std::pair<float, float>> pts;
        for (int i = 0; i < n; ++i) {
            // A series shorter than the indicator list counts as 0 on the remaining spokes.
            double v = static_cast<std::size_t>(i) < s.values.size() ? s.values[static_cast<std::size_t>(i)] : 0;
            pts.push_back(point(i, r * static_cast<float>(chart.Share(i, v))));
        }
        // The data polygon may be concave: fan it from the centre, one slice per side.
        Color fill = s.color;
        fill.a *= 0.45f;
        std::vector<Vertex2> tris;
        for (int i = 0; i < n; ++i) {
            auto a = pts[static_cast<std::size_t>(i)], b = pts[static_cast<std::size_t>((i + 1) % n)];
            tris.insert(tris.end(), {{cx, cy, 0, 0}, {a.first, a.second, 0, 0}, {b.first, b.second, 0, 0}});
        }
        p.FillTriangles(tris, fill);
        for (int i = 0; i < n; ++i) {
            auto a = pts[static_cast<std::size_t>(i)], b = pts[static_cast<std::size_t>((i + 1) % n)];
            p.DrawLine(a.first, a.second, b.first, b.second, s.color, 3.0f);
        }
    }
}

}  // namespace engine::render
