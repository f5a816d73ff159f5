#pragma once
#include <tuple>
#include <vector>

#include "engine/json/Fields.h"
#include "engine/scene/Component.h"
#include "engine/scene/FieldBinding.h"
#include "engine/ui/Button.h"
#include "engine/ui/Color.h"

namespace Assets::Script::Utility {

// Tabs: button i shows page i and hides the others; the chosen button's
// image takes myColor, the others white. Nothing is chosen at start.
class ButtonTabGroup : public engine::Component {
public:
    std::vector<engine::ComponentRef<engine::Button>> buttons;
    std::vector<engine::NodeRef> pages;
    engine::Color myColor = engine::Color::White();

    static constexpr auto Fields() {
        return std::make_tuple(engine::json::Field("buttons", &ButtonTabGroup::buttons),
                               engine::json::Field("pages", &ButtonTabGroup::pages),
                               engine::json::Field("myColor", &ButtonTabGroup::myColor));
    }

    void Start() override;
    void OnDestroy() override;

    void Select(std::size_t index);

private:
    std::vector<std::pair<engine::ComponentRef<engine::Button>, engine::ListenerHandle>> wired_;
};

}  // namespace Assets::Script::Utility
