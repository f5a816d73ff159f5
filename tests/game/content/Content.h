#pragma once
// Helpers for the checks of the shipped content: the asset index over the
// repo's assets folder, and table readers that also hold every JSON member to
// its record field (exact name, field order), since the game's reader would
// quietly skip a misspelt key and leave the field at its default.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "engine/json/Fields.h"
#include "engine/res/Resources.h"
#include "game/state/MappingTable.h"

namespace content {

using engine::json::Json;

// The index of <repo>/assets, built once.
const engine::Resources& Assets();

// The text asset at `path` parsed as JSON; a failure (and null) when it is
// missing or not JSON.
Json Table(const std::string& path);

// True when an image asset with that path exists; adds a failure naming
// `where` otherwise.
bool ImageExists(const std::string& path, const std::string& where);

template <class T>
std::vector<std::string> FieldNames() {
    std::vector<std::string> names;
    std::apply([&](const auto&... f) { (names.push_back(f.name), ...); }, T::Fields());
    return names;
}

std::vector<std::string> Keys(const Json& object);

// One record from one JSON object whose keys are exactly the record's fields.
template <class T>
T Row(const Json& object, const std::string& where) {
    T row{};
    if (!object.is_object()) {
        ADD_FAILURE() << where << ": not an object";
        return row;
    }
    EXPECT_EQ(Keys(object), FieldNames<T>()) << where << ": keys differ from the record's fields";
    try {
        engine::json::Read(object, row, where);
    } catch (const std::exception& e) {
        ADD_FAILURE() << where << ": " << e.what();
    }
    return row;
}

// Every element of a JSON array, each with Row.
template <class T>
std::vector<T> Rows(const Json& array, const std::string& where) {
    std::vector<T> rows;
    if (!array.is_array()) {
        ADD_FAILURE() << where << ": not an array";
        return rows;
    }
    for (std::size_t i = 0; i < array.size(); ++i)
        rows.push_back(Row<T>(array[i], where + "[" + std::to_string(i) + "]"));
    return rows;
}

// The array under `key` (exact) of a keyed table.
template <class T>
std::vector<T> Keyed(const Json& table, const std::string& key, const std::string& where) {
    auto it = table.is_object() ? table.find(key) : table.end();
    if (!table.is_object() || it == table.end()) {
        ADD_FAILURE() << where << ": no member \"" << key << "\"";
        return {};
    }
    return Rows<T>(*it, where + "." + key);
}

// Ids are positions: row i has id i.
template <class T>
void ExpectIdsArePositions(const std::vector<T>& rows, const std::string& where) {
    for (std::size_t i = 0; i < rows.size(); ++i)
        EXPECT_EQ(rows[i].id, static_cast<int>(i)) << where << "[" << i << "]";
}

// Every text non-empty and none twice.
void ExpectDistinctTexts(const std::vector<std::string>& texts, const std::string& where);

template <class T, class Get>
std::vector<std::string> Texts(const std::vector<T>& rows, Get get) {
    std::vector<std::string> out;
    for (const auto& r : rows) out.push_back(get(r));
    return out;
}

// The four choice tables of the new-comic form, from "Data/MappingTables".
struct Choices {
    std::vector<MappingTable> types, themes, manifestations, scales;
};
Choices LoadChoices();

}  // namespace content
