#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "engine/json/Fields.h"
#include "engine/scene/Component.h"
#include "engine/scene/FieldBinding.h"
#include "engine/ui/Image.h"
#include "engine/ui/RingChart.h"
#include "engine/ui/Text.h"
#include "game/rules/E_BookScore.h"
#include "game/rules/PhysicalBookScore.h"
#include "game/state/MappingTable.h"

// The rating panel after an audit: the score on a ring, three star rows and
// three reviewers. A comic just published goes on into its serial; a comic on
// sale has its current volume rated as a book and queued for the sales chart.
class Render_comic_scores : public engine::Component {
public:
    static constexpr int kNames = 3;
    static constexpr int kMaxDifference = 10;

    std::vector<engine::ComponentRef<engine::Image>> Score1;
    std::vector<engine::ComponentRef<engine::Image>> Score2;
    std::vector<engine::ComponentRef<engine::Image>> Score3;
    engine::ComponentRef<engine::RingChart> OveralRating;
    std::vector<engine::ComponentRef<engine::Text>> ComicMedia;
    std::vector<engine::NodeRef> DataTable;  // [0] production panel, [1] sales chart
    engine::NodeRef Reviews;
    int32_t selectTableIndex = 0;

    static constexpr auto Fields() {
        using engine::json::Field;
        using T = Render_comic_scores;
        return std::make_tuple(Field("Score1", &T::Score1), Field("Score2", &T::Score2), Field("Score3", &T::Score3),
                               Field("OveralRating", &T::OveralRating), Field("ComicMedia", &T::ComicMedia),
                               Field("DataTable", &T::DataTable), Field("Reviews", &T::Reviews));
    }

    Render_comic_scores();

    // Throws std::invalid_argument for an e-book score outside 0 to 100.
    void RenderComicScores();
    // The continue button.
    void SelectShowDataTable();

    // Up to three different names of the table, in the order drawn.
    static std::vector<std::string> RandomCreateComicMedia(const std::vector<MappingTable>& mappingTables);
    static void RenderStars(const std::vector<engine::ComponentRef<engine::Image>>& starImgs, double num);
    static void ClearStars(const std::vector<engine::ComponentRef<engine::Image>>& starImgs);

private:
    // The volume's rating for the stars; false (logged) when there is none.
    bool RatePhysicalVolume(std::array<double, 3>& stars);

    E_BookScore e_BookScore;
    PhysicalBookScore physicalBookScore;
};
