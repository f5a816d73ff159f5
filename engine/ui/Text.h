#pragma once
#include <string>

#include "engine/json/Fields.h"
#include "engine/scene/Component.h"
#include "engine/ui/Color.h"
#include "engine/ui/TextAnchor.h"

namespace engine {

// A label: UTF-8 text in the game's Chinese font, with size, colour,
// alignment, wrapping and `<color=#rrggbb>` runs.
class Text : public Component {
public:
    const std::string& text() const { return text_; }
    void SetText(std::string text);

    int fontSize = 32;  // reference pixels
    Color color{0.196f, 0.196f, 0.196f, 1};
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wrap = true;
    bool richText = true;
    float lineSpacing = 1.0f;

    static constexpr auto Fields() {
        return std::make_tuple(json::Field("text", &Text::text_), json::Field("fontSize", &Text::fontSize),
                               json::Field("color", &Text::color), json::Field("alignment", &Text::alignment),
                               json::Field("wrap", &Text::wrap), json::Field("richText", &Text::richText),
                               json::Field("lineSpacing", &Text::lineSpacing));
    }

private:
    std::string text_;
};

}  // namespace engine
