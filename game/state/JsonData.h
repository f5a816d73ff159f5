/*
 * Keeps the game's tables in memory as public lists on one shared component. Each list starts
 * empty, so an empty one may mean either a table without rows or one not read yet. Only
 * forbiddenWords can tell the two apart.
 */
#pragma once
#include <optional>
#include <string>
#include <tuple>
#include <vector>
#include "engine/scene/Component.h"

#include "engine/json/Fields.h"
#include "game/state/Comments.h"
#include "game/state/Learn.h"
#include "game/state/MappingTable.h"
#include "game/state/Orders.h"
#include "game/state/PlayerGameData.h"
#include "game/state/Read.h"
#include "game/state/ScalePairing.h"
#include "game/state/Terrace.h"
#include "game/state/TypePairing.h"

// The shipped tables once the start-up pass has read them.
class JsonData : public engine::Component {
public:
    // The names a comic may not have.
    struct ForbiddenWords {
        std::vector<std::string> words;
        static constexpr auto Fields() { return std::make_tuple(engine::json::Field("words", &ForbiddenWords::words)); }
    };

    static JsonData& Instance();

    void Awake() override;

    // Many lists here share the type MappingTable, so the compiler does not notice when one is
    // passed in place of another.
    std::vector<MappingTable> TypesMappingTables;
    std::vector<MappingTable> ThemeMappingTables;
    std::vector<MappingTable> ManifestationsMappingTables;
    std::vector<MappingTable> ScaleMappingTables;
    std::vector<TypePairing> TypePairings;
    std::vector<ScalePairing> ScalePairs;
    // Positions matter: ImageData::Terrace holds the logo for the same index, so reordering one
    // list alone pairs platforms with wrong logos.
    std::vector<Terrace> Terraces;
    std::vector<MappingTable> Auditors;
    std::vector<MappingTable> ComicMedias;
    std::vector<MappingTable> AnimeMedias;
    std::vector<MappingTable> TV_DramaMedias;
    std::vector<MappingTable> FilmMedias;
    std::vector<Comments> ReviewComments_NegativeReviews;
    std::vector<Comments> ReviewComments_NeutralEvaluation;
    std::vector<Comments> ReviewComments_PositiveReviews;
    std::vector<Comments> AudienceReviews_NegativeReviews;
    std::vector<Comments> AudienceReviews_NeutralEvaluation;
    std::vector<Comments> AudienceReviews_PositiveReviews;
    std::vector<::Read> Reads;
    std::vector<::Learn> Learns;
    // The leading :: is needed: inside the class, the member Orders hides the record type of the
    // same name.
    std::vector<::Orders> Orders;
    std::vector<Assets::Script::app::PlayerGameData> PlayerGamerDatas;
    // Test it before use; a loaded table may still hold no words.
    std::optional<ForbiddenWords> forbiddenWords;  // absent until its table has loaded
};
