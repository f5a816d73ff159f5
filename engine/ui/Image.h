#pragma once
#include <string>

#include "engine/json/Fields.h"
#include "engine/picture/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/ui/Color.h"

namespace engine {

// A picture: a sprite tinted by a colour (no sprite: a flat rect of that
// colour). A filled image shows only `fillAmount` of itself, cut
// horizontally, vertically or as a clock hand sweeping round (progress bars,
// the stamina bar).
class Image : public Component {
public:
    enum class Type { Simple, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial360 };

    Sprite sprite;
    Color color = Color::White();
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    // Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top. Radial: 0
    // bottom, 1 right, 2 top, 3 left.
    int fillOrigin = 0;
    bool fillClockwise = true;
    float fillAmount = 1.0f;
    // Asset path a layout names; loaded on Awake (a missing one logs its name
    // and shows the placeholder).
    std::string spritePath;
    // Off for pictures that only inform (a toast), so presses reach what
    // lies under them.
    bool raycastTarget = true;

    void SetFillAmount(float amount);
    void SetSprite(Sprite s) { sprite = std::move(s); }
    void SetColor(const Color& c) { color = c; }

    void Awake() override;

    // Code-set state (not a layout field) goes with a template copy too.
    void OnCloned(const Component& source, const CloneMap& map) override;

    static constexpr auto Fields() {
        return std::make_tuple(
            json::Field("spritePath", &Image::spritePath), json::Field("color", &Image::color),
            json::Field("imageType", &Image::type), json::Field("fillMethod", &Image::fillMethod),
            json::Field("fillOrigin", &Image::fillOrigin), json::Field("fillClockwise", &Image::fillClockwise),
            json::Field("fillAmount", &Image::fillAmount), json::Field("raycastTarget", &Image::raycastTarget));
    }
};

}  // namespace engine

template <>
struct engine::json::EnumNames<engine::Image::Type> {
    static constexpr std::array names{"Simple", "Filled"};
};
template <>
struct engine::json::EnumNames<engine::Image::FillMethod> {
    static constexpr std::array names{"Horizontal", "Vertical", "Radial360"};
};
