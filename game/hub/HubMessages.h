#pragma once
#include <string>

namespace game::hub {

// What the study screen and the phone's apps tell the player.
class HubMessages {
public:
    // "金钱不足" with the amount missing.
    static std::string MoneyShort(float missing);
    // "恭喜，<name>增加了<amount>".
    static std::string Gained(const std::string& name, int amount);

    static constexpr const char* kAdFailed = "<color=#ffff00>非常抱歉，广告加载失败</color>";
    static constexpr const char* kStaminaShort = "体力不足";
};

}  // namespace game::hub
