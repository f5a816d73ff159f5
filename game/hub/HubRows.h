#pragma once
#include <string>

#include "engine/scene/Node.h"
#include "engine/ui/Color.h"
#include "engine/picture/Sprite.h"

// What the study screen, the phone's apps and the assistant card share: a
// shipped picture by path, the toast list, and the chosen row's tint.
class HubRows {
public:
    // The phone's chosen-game tint (0, 98, 255), and the study screen's
    // softer one, which keeps the row's dark text readable.
    static constexpr engine::Color kChosenGame{0.0f, 98.0f / 255.0f, 1.0f, 1.0f};
    static constexpr engine::Color kChosenStudy{1.0f, 210.0f / 255.0f, 122.0f / 255.0f, 1.0f};

    // The picture at a shipped path as a sprite; null when there is none
    // (the loader logs the path).
    static engine::Sprite LoadSprite(const std::string& path);
    // Shows a toast on the hub's toast list; logged when the list is missing.
    static void Toast(const engine::NodeRef& messageContainers, const std::string& message);
    // Tints the image of every shown row of that name under `container`
    // white and the row at `index` with `chosen`; returns the row count.
    static int Highlight(const engine::Node& container, const std::string& rowName, int index,
                         const engine::Color& chosen);
    // "金钱不足" with the amount missing, as the study screen and the phone say it.
    static std::string MoneyShort(float missing);

    static constexpr const char* kAdFailed = "<color=#ffff00>非常抱歉，广告加载失败</color>";
    static constexpr const char* kStaminaShort = "体力不足";
    // "恭喜，<name>增加了<amount>".
    static std::string Gained(const std::string& name, int amount);
};
