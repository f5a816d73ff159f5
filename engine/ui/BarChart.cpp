/*
 * Keeps the data behind a bar chart and works out the top value of each axis. Writes go through
 * SeriesAt, which adds series on demand, while Value never grows anything and gives 0 for an item
 * that is not there. The axis tops are computed afresh from the values on each call, so a change
 * to the data needs no follow-up step.
 */
#include <algorithm>
#include <cmath>

#include "engine/ui/BarChart.h"

namespace engine {

void BarChart::Awake() {
    // A series that already has a name keeps it, so names set from code before this runs win over
    // the layout's.
    for (std::size_t i = 0; i < seriesNames.size(); ++i)
        if (i >= series.size() || series[i].name.empty()) SeriesAt(static_cast<int>(i)).name = seriesNames[i];
}

void BarChart::SetCategories(std::vector<std::string> labels) { categories = std::move(labels); }

// A negative index lands on series 0. The reference holds only until the list grows again, as
// push_back may move the elements.
ChartSeries& BarChart::SeriesAt(int index) {
    index = std::max(index, 0);
    while (series.size() <= static_cast<std::size_t>(index)) {
        ChartSeries s;
        s.color = ChartSeriesColor(series.size());
        series.push_back(std::move(s));
    }
    return series[static_cast<std::size_t>(index)];
}

void BarChart::SetSeries(int index, std::string name, std::vector<double> values) {
    ChartSeries& s = SeriesAt(index);
    s.name = std::move(name);
    s.values = std::move(values);
}

void BarChart::SetValue(int seriesIndex, int item, double value) {
    if (item < 0) return;
    ChartSeries& s = SeriesAt(seriesIndex);
    if (s.values.size() <= static_cast<std::size_t>(item)) s.values.resize(static_cast<std::size_t>(item) + 1, 0);
    s.values[static_cast<std::size_t>(item)] = value;
}

double BarChart::Value(int seriesIndex, int item) const {
    if (seriesIndex < 0 || item < 0 || static_cast<std::size_t>(seriesIndex) >= series.size()) return 0;
    const auto& v = series[static_cast<std::size_t>(seriesIndex)].values;
    return static_cast<std::size_t>(item) < v.size() ? v[static_cast<std::size_t>(item)] : 0;
}

double BarChart::AxisMax() const { return TopOf(false); }

double BarChart::SecondAxisMax() const { return secondAxis ? TopOf(true) : AxisMax(); }

double BarChart::TopOf(bool second) const {
    double top = 0;
    for (std::size_t i = 0; i < series.size(); ++i) {
        if (OnSecondAxis(static_cast<int>(i)) != second) continue;
        for (double v : series[i].values)
            if (std::isfinite(v)) top = std::max(top, v);
    }
    // With no positive finite value the top is 1, which also keeps log10 away from zero.
    if (top <= 0) return 1;
    // A tidy step: 1, 2 or 5 times a power of ten, five steps to the top.
    double raw = top / 5, p = std::pow(10.0, std::floor(std::log10(raw)));
    // For a top of 870, raw is 174 and p is 100, so the step is 200 and the axis ends at 1000.
    double step = raw <= p ? p : raw <= 2 * p ? 2 * p : raw <= 5 * p ? 5 * p : 10 * p;
    return std::ceil(top / step) * step;
}

void BarChart::OnCloned(const Component& source, const CloneMap&) {
    series = static_cast<const BarChart&>(source).series;
}

}  // namespace engine
