#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/json/Fields.h"

namespace engine {

// A colour as four floats 0..1 (red, green, blue, alpha).
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    friend bool operator==(const Color&, const Color&) = default;

    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Red() { return {1, 0, 0, 1}; }
    static constexpr Color Green() { return {0, 1, 0, 1}; }
    static constexpr Color Yellow() { return {1, 1, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }

    // 8-bit channels, rounded and clamped.
    uint8_t R8() const { return To8(r); }
    uint8_t G8() const { return To8(g); }
    uint8_t B8() const { return To8(b); }
    uint8_t A8() const { return To8(a); }
    // Component-wise product (a tint over a tint).
    Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }

    static Color FromBytes(uint8_t r, uint8_t g, uint8_t b, uint8_t a = 255) {
        return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
    }
    // "#rrggbb" or "#rrggbbaa" (the '#' optional); nothing for anything else.
    static std::optional<Color> FromHex(std::string_view hex);

private:
    static uint8_t To8(float v) {
        if (!(v > 0)) return 0;
        if (v >= 1) return 255;
        return static_cast<uint8_t>(v * 255.0f + 0.5f);
    }
};

}  // namespace engine

// Layouts write colours as "#rrggbb" / "#rrggbbaa" or as [r, g, b(, a)] in 0..1.
template <>
struct engine::json::Traits<engine::Color> {
    static void Read(const Json& j, engine::Color& out, const std::string& path);
    static Json Write(const engine::Color& c);
};
