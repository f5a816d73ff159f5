/*
 * Keeps the chart's series and indicators and turns values into fractions of an indicator's
 * maximum. Series are found by a linear search on their name. Writing a point creates whatever is
 * missing, while reading an absent series or point gives 0 and changes nothing.
 */
#include <algorithm>
#include <cmath>

#include "engine/ui/RadarChart.h"

namespace engine {

RadarChart::RadarChart() { series.push_back({"attribute", {}, ChartSeriesColor(0)}); }

void RadarChart::Awake() {
    // Indicators already set from code win over the layout's name list.
    if (indicators.empty())
        for (const auto& n : indicatorNames) indicators.push_back({n, indicatorMax});
}

void RadarChart::SetIndicators(std::vector<Indicator> list) { indicators = std::move(list); }

ChartSeries& RadarChart::Series(const std::string& name) {
    for (auto& s : series)
        if (s.name == name) return s;
    // Growing the vector can move its elements, so don't hold an earlier returned reference across
    // this.
    series.push_back({name, {}, ChartSeriesColor(series.size())});
    return series.back();
}

void RadarChart::SetValue(const std::string& seriesName, int index, double value) {
    if (index < 0) return;
    ChartSeries& s = Series(seriesName);
    // Index 4 on an empty series makes five points, the first four 0.
    if (s.values.size() <= static_cast<std::size_t>(index)) s.values.resize(static_cast<std::size_t>(index) + 1, 0);
    s.values[static_cast<std::size_t>(index)] = value;
}

void RadarChart::SetValue(int index, double value) {
    SetValue(series.empty() ? std::string("attribute") : series.front().name, index, value);
}

double RadarChart::Value(const std::string& seriesName, int index) const {
    for (const auto& s : series)
        if (s.name == seriesName)
            return index >= 0 && static_cast<std::size_t>(index) < s.values.size()
                       ? s.values[static_cast<std::size_t>(index)]
                       : 0;
    return 0;
}

double RadarChart::Value(int index) const { return series.empty() ? 0 : Value(series.front().name, index); }

double RadarChart::Share(int index, double value) const {
    double m = index >= 0 && static_cast<std::size_t>(index) < indicators.size()
                   ? indicators[static_cast<std::size_t>(index)].max
                   : 100;
    // Written as a negation so that a NaN maximum also gives 0.
    if (!(m > 0) || !std::isfinite(value)) return 0;
    return std::clamp(value / m, 0.0, 1.0);
}

void RadarChart::OnCloned(const Component& source, const CloneMap&) {
    const auto& r = static_cast<const RadarChart&>(source);
    series = r.series;
    indicators = r.indicators;
}

}  // namespace engine
