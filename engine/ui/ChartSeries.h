#pragma once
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

}  // namespace engine
