#pragma once
#include "engine/ui/Color.h"

namespace game::hub {

// The chosen row's tint: the phone's (0, 98, 255), and the study screen's
// softer one, which keeps the row's dark text readable.
struct HubTints {
    static constexpr engine::Color kChosenGame{0.0f, 98.0f / 255.0f, 1.0f, 1.0f};
    static constexpr engine::Color kChosenStudy{1.0f, 210.0f / 255.0f, 122.0f / 255.0f, 1.0f};
};

}  // namespace game::hub
