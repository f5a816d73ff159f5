#pragma once
#include <string>
#include <vector>

#include "engine/json/Fields.h"
#include "engine/scene/Component.h"
#include "engine/ui/ChartSeries.h"

namespace engine {

// A radar (spider) chart: named indicators round a polygon, each with its own
// maximum, and series drawn as filled polygons over the web. The character
// screens use one series named "attribute" with five indicators.
class RadarChart : public Component {
public:
    struct Indicator {
        std::string name;
        double max = 100;
    };
    std::vector<Indicator> indicators;
    std::vector<ChartSeries> series;
    Color webColor{0.6f, 0.6f, 0.6f, 1};
    Color labelColor{0.2f, 0.2f, 0.2f, 1};
    int labelSize = 30;
    int rings = 4;

    RadarChart();

    void SetIndicators(std::vector<Indicator> list);
    // The series with that name (made when missing).
    ChartSeries& Series(const std::string& name);
    // Point `index` of the named series (of the first series in the short form).
    void SetValue(const std::string& seriesName, int index, double value);
    void SetValue(int index, double value);
    double Value(const std::string& seriesName, int index) const;
    double Value(int index) const;
    // 0..1 along indicator `index` for that value (clamped).
    double Share(int index, double value) const;
    std::vector<std::string> indicatorNames;  // layout: the indicators by name
    double indicatorMax = 100;                // layout: their common maximum
    void Awake() override;

    // Code-set state (not a layout field) goes with a template copy too.
    void OnCloned(const Component& source, const CloneMap& map) override;

    static constexpr auto Fields() {
        return std::make_tuple(
            json::Field("indicatorNames", &RadarChart::indicatorNames),
            json::Field("indicatorMax", &RadarChart::indicatorMax), json::Field("webColor", &RadarChart::webColor),
            json::Field("labelColor", &RadarChart::labelColor), json::Field("labelSize", &RadarChart::labelSize),
            json::Field("rings", &RadarChart::rings));
    }
};

}  // namespace engine
