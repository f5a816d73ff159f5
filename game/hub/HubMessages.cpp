/*
 * Builds player messages in Chinese with colour tags around the parts that stand out.
 */
#include "game/hub/HubMessages.h"

#include "engine/core/NumberText.h"

namespace game::hub {

std::string HubMessages::MoneyShort(float missing) {
    return "<color=#ffff00>金钱不足</color>，还差<color=#ff0000>" + engine::NumberText::Float(missing) + "</color>元";
}

// The name "速度" with amount 3 reads 恭喜，速度增加了3.
std::string HubMessages::Gained(const std::string& name, int amount) {
    return "恭喜，<color=#ffff00>" + name + "</color>增加了<color=#ff0000>" + std::to_string(amount) + "</color>";
}

}  // namespace game::hub
