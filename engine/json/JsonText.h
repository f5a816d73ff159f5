#pragma once
// Every JSON text the game reads (tables, layouts, music packs, mods, save
// slots) goes through ParseText. Walking a value (dump, copy, compare, the
// field reader) recurses once per level, so a file nested a hundred thousand
// deep would overflow the stack; such a text is refused before any tree is
// built.
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine::json {

using Json = nlohmann::ordered_json;  // keeps members in the order written

// Far deeper than any table, layout or save record we write.
inline constexpr int kMaxDepth = 256;

// The value of a whole JSON text. Throws ReadError ("not valid JSON: ..." or
// "nested deeper than 256 levels"); the message never quotes more than a
// short piece of the text.
Json ParseText(std::string_view text);

}  // namespace engine::json
