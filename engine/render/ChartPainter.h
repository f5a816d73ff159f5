#pragma once
#include "engine/render/Painter.h"

namespace engine {
class RingChart;
class BarChart;
class RadarChart;
}  // namespace engine

namespace engine::render {

// Draws the three charts inside their nodes' rects.
class ChartPainter {
public:
    static void Draw(Painter& p, const RingChart& chart, const RectF& rect);
    static void Draw(Painter& p, const BarChart& chart, const RectF& rect);
    static void Draw(Painter& p, const RadarChart& chart, const RectF& rect);
};

}  // namespace engine::render
