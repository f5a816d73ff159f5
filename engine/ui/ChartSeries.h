#pragma once
#include <cstddef>
#include <iterator>
#include <string>
#include <vector>

#include "engine/ui/Color.h"

namespace engine {

// One named row of values of a chart.
struct ChartSeries {
    std::string name;
    std::vector<double> values;
    Color color = Color::White();
};

// The colour a chart gives its i-th series unless told otherwise.
inline Color ChartSeriesColor(std::size_t i) {
    static constexpr Color colors[] = {
        {0.27f, 0.62f, 1.0f, 1}, {1.0f, 0.6f, 0.2f, 1}, {0.4f, 0.8f, 0.4f, 1}, {0.8f, 0.4f, 0.8f, 1}};
    return colors[i % std::size(colors)];
}

}  // namespace engine
