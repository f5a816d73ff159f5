#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/Color.h"

namespace engine {

// One stretch of a label drawn in one colour.
struct TextRun {
    std::string text;
    Color color;
    friend bool operator==(const TextRun&, const TextRun&) = default;
};

// Splits a label into coloured runs. `<color=#rrggbb>` (or #rrggbbaa) starts a
// run in that colour until the matching `</color>`; tags nest. Anything that
// is not a well-formed colour tag stays in the text as written, so a stray
// '<' in a player's name still shows. Adjacent runs of one colour merge;
// empty runs are dropped.
std::vector<TextRun> ParseRichText(std::string_view text, Color base);

// The text with well-formed colour tags removed (what a reader sees).
std::string StripRichText(std::string_view text);

}  // namespace engine
