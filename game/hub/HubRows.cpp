/*
 * Gives hub screens their pictures, toasts, row tints and message texts. The functions keep no
 * state: each works on the nodes or values passed in, with pictures coming from ResourceManager.
 */
#include "game/hub/HubRows.h"

#include <optional>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/NumberText.h"
#include "engine/ui/Image.h"
#include "game/data/Convert_images.h"
#include "game/data/ResourceManager.h"
#include "engine/scene/NodeQuery.h"
#include "game/shell/RenderMessage.h"

engine::Sprite HubRows::LoadSprite(const std::string& path) {
    engine::Sprite sprite;
    // `sprite` can be captured by reference because the answer arrives before StartLoading
    // returns.
    ResourceManager::Instance().StartLoading<ResourceManager::Texture>(
        ResourceType::Image, path, [&](std::optional<ResourceManager::Texture> texture) {
            if (texture) sprite = Assets::Script::Utility::Convert_images::CreateSpriteFromTexture(*texture);
        });
    return sprite;
}

void HubRows::Toast(const engine::NodeRef& messageContainers, const std::string& message) {
    engine::Node* list = messageContainers.get();
    // A dead reference and a node without the component end the same way, in the log.
    auto* toasts = list ? list->GetComponent<Assets::Script::Rendering::RenderMessage>() : nullptr;
    if (!toasts) {
        engine::Log::Error("The toast list is missing; not shown: " + message);
        return;
    }
    toasts->AddMessage(message);
}

int HubRows::Highlight(const engine::Node& container, const std::string& rowName, int index,
                       const engine::Color& chosen) {
    std::vector<engine::Node*> rows;
    // `index` counts only the rows kept here, not all children. With three rows and index 1, the
    // second gets `chosen` and the others white; an index of -1 turns all of them white. A row
    // without an image still counts.
    for (const auto& child : container.children())
        if (!child->destroyed() && child->activeSelf() && child->name() == rowName) rows.push_back(child.get());
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (auto* image = rows[i]->GetComponent<engine::Image>())
            image->SetColor(static_cast<int>(i) == index ? chosen : engine::Color::White());
    return static_cast<int>(rows.size());
}

std::string HubRows::MoneyShort(float missing) {
    return "<color=#ffff00>金钱不足</color>，还差<color=#ff0000>" + engine::NumberText::Float(missing) + "</color>元";
}

std::string HubRows::Gained(const std::string& name, int amount) {
    return "恭喜，<color=#ffff00>" + name + "</color>增加了<color=#ff0000>" + std::to_string(amount) + "</color>";
}
