#include "engine/json/JsonText.h"

#include <string>

#include "engine/json/Fields.h"

namespace engine::json {

namespace {

constexpr std::size_t kMaxMessage = 200;

// Nesting depth of a text, counted without building anything. Exact for a
// valid text; an invalid one is refused by the parser whatever this says.
void CheckDepth(std::string_view text) {
    int depth = 0;
    bool inString = false, escaped = false;
    for (char c : text) {
        if (inString) {
            if (escaped) escaped = false;
            else if (c == '\\') escaped = true;
            else if (c == '"') inString = false;
            continue;
        }
        if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > kMaxDepth) throw ReadError("nested deeper than " + std::to_string(kMaxDepth) + " levels");
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
}

}  // namespace

Json ParseText(std::string_view text) {
    CheckDepth(text);
    try {
        return Json::parse(text.begin(), text.end());
    } catch (const Json::exception& e) {
        // The parser quotes the last token read, which may be a whole long text.
        std::string why = e.what();
        if (why.size() > kMaxMessage) {
            std::size_t cut = kMaxMessage;
            while (cut > 0 && (static_cast<unsigned char>(why[cut]) & 0xC0) == 0x80) --cut;  // whole characters
            why = why.substr(0, cut) + "...";
        }
        throw ReadError("not valid JSON: " + why);
    }
}

}  // namespace engine::json
