#pragma once
#include <optional>
#include <string>

#include "engine/scene/Component.h"

namespace Assets::Script::Rendering {

// What the hub's home view needs of the slot loader that the saves place in
// the hub: the main menu's pending load request, taken (and so cleared), and
// the restore of that slot with the rebuild of the production panel.
class SlotLoader : public engine::Component {
public:
    virtual std::optional<std::string> TakeLoadRequest() = 0;
    virtual void LoadSubassembly(const std::string& dataPath) = 0;
};

}  // namespace Assets::Script::Rendering
