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
// With `secondAxis` the second series (index 1) gets a value axis of its own,
// ticked on the right: a 0-100 score stays readable beside sales in the
// thousands. The left axis then scales the other series.
class BarChart : public Component {
public:
    std::vector<std::string> categories;
    std::vector<ChartSeries> series;
    Color axisColor{0.3f, 0.3f, 0.3f, 1};
    Color labelColor{0.2f, 0.2f, 0.2f, 1};
    int labelSize = 28;
    bool showLegend = true;
    bool secondAxis = false;
    std::vector<std::string> seriesNames;  // layout: names of the series, made empty

    void Awake() override;

    void SetCategories(std::vector<std::string> labels);
    // Sets series `index` (made when missing; new ones get a default colour).
    void SetSeries(int index, std::string name, std::vector<double> values);
    // One data item; the series and its values grow to hold it.
    void SetValue(int seriesIndex, int item, double value);
    double Value(int seriesIndex, int item) const;
    // The top of the (left) y axis.
    double AxisMax() const;
    // The top of the right axis; the left one's when there is no second axis.
    double SecondAxisMax() const;
    bool OnSecondAxis(int seriesIndex) const { return secondAxis && seriesIndex == 1; }
    // The top of the axis that series runs against.
    double AxisMaxFor(int seriesIndex) const { return OnSecondAxis(seriesIndex) ? SecondAxisMax() : AxisMax(); }

    static constexpr auto Fields() {
        return std::make_tuple(
            json::Field("categories", &BarChart::categories), json::Field("seriesNames", &BarChart::seriesNames),
            json::Field("axisColor", &BarChart::axisColor), json::Field("labelColor", &BarChart::labelColor),
            json::Field("labelSize", &BarChart::labelSize), json::Field("showLegend", &BarChart::showLegend),
            json::Field("secondAxis", &BarChart::secondAxis));
    }

private:
    ChartSeries& SeriesAt(int index);
    // The tidy top over the series on one axis.
    double TopOf(bool second) const;

    // Code-set state (not a layout field) goes with a template copy too.
    void OnCloned(const Component& source, const CloneMap& map) override;
};

}  // namespace engine
