#pragma once
#include <string>
#include <vector>

#include "engine/json/Fields.h"
#include "engine/scene/Component.h"
#include "engine/ui/ChartSeries.h"

namespace engine {

// Grouped bars: one group per category (a sale day), one bar per series,
// with the category labels under the x axis and value ticks on the y axis.
// The y axis runs from 0 to the largest value (rounded up to a tidy step).
class BarChart : public Component {
public:
    std::vector<std::string> categories;
    std::vector<ChartSeries> series;
    Color axisColor{0.3f, 0.3f, 0.3f, 1};
    Color labelColor{0.2f, 0.2f, 0.2f, 1};
    int labelSize = 28;
    bool showLegend = true;
    std::vector<std::string> seriesNames;  // layout: names of the series, made empty

    void Awake() override;

    void SetCategories(std::vector<std::string> labels);
    // Sets series `index` (made when missing; new ones get a default colour).
    void SetSeries(int index, std::string name, std::vector<double> values);
    // One data item; the series and its values grow to hold it.
    void SetValue(int seriesIndex, int item, double value);
    double Value(int seriesIndex, int item) const;
    // The top of the y axis.
    double AxisMax() const;

    static constexpr auto Fields() {
        return std::make_tuple(json::Field("categories", &BarChart::categories),
                               json::Field("seriesNames", &BarChart::seriesNames),
                               json::Field("axisColor", &BarChart::axisColor),
                               json::Field("labelColor", &BarChart::labelColor),
                               json::Field("labelSize", &BarChart::labelSize),
                               json::Field("showLegend", &BarChart::showLegend));
    }

private:
    ChartSeries& SeriesAt(int index);

    // Code-set state (not a layout field) goes with a template copy too.
    void OnCloned(const Component& source, const CloneMap& map) override;

};

}  // namespace engine
