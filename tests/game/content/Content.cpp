/*
 * Gives the content tests one shared index over the repo's assets and turns its text files into
 * JSON or typed rows. Problems are recorded as test failures instead of being thrown: Table hands
 * back null, and the typed readers in the header report that null again and yield empty lists, so
 * a test can run on to its own checks.
 */
#include "game/content/Content.h"

#include <memory>

namespace content {

const engine::Resources& Assets() {
    static const auto index = std::make_unique<engine::Resources>(std::filesystem::path(CC_SOURCE_DIR) / "assets");
    return *index;
}

Json Table(const std::string& path) {
    auto text = Assets().ReadText(path);
    if (!text) {
        ADD_FAILURE() << "no text asset " << path;
        return nullptr;
    }
    // With exceptions off, a syntax error comes back as a discarded value, which must be caught
    // here before a caller uses it.
    Json j = Json::parse(*text, nullptr, /*allow_exceptions=*/false);
    if (j.is_discarded()) {
        ADD_FAILURE() << path << " is not valid JSON";
        return nullptr;
    }
    return j;
}

bool ImageExists(const std::string& path, const std::string& where) {
    if (Assets().Find(path, engine::AssetKind::Image)) return true;
    ADD_FAILURE() << where << ": no image \"" << path << "\"";
    return false;
}

std::vector<std::string> Keys(const Json& object) {
    std::vector<std::string> keys;
    for (auto it = object.begin(); it != object.end(); ++it) keys.push_back(it.key());
    return keys;
}

void ExpectDistinctTexts(const std::vector<std::string>& texts, const std::string& where) {
    std::set<std::string> seen;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        EXPECT_FALSE(texts[i].empty()) << where << "[" << i << "] is empty";
        // The insert fails on a text already seen, so in {"a", "b", "a"} index 2 is the one
        // reported.
        EXPECT_TRUE(seen.insert(texts[i]).second) << where << "[" << i << "] repeats \"" << texts[i] << "\"";
    }
}

Choices LoadChoices() {
    Json t = Table("Data/MappingTables");
    Choices c;
    c.types = Keyed<MappingTable>(t, "Types", "MappingTables");
    c.themes = Keyed<MappingTable>(t, "Themes", "MappingTables");
    c.manifestations = Keyed<MappingTable>(t, "Manifestations", "MappingTables");
    c.scales = Keyed<MappingTable>(t, "Scale", "MappingTables");
    return c;
}

}  // namespace content
