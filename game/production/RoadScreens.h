#pragma once
#include <string>

#include "engine/core/Random.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/picture/Sprite.h"
#include "engine/ui/Text.h"

// Small helpers that the audit, rating, phone, sales and settlement screens
// share: their draws (tests script them) and the comic's cover.
class RoadScreens {
public:
    // The draws of these screens; null gives the process's generator back.
    static void UseRandomSource(engine::Rng* rng);
    static engine::Rng& Random();

    // The comic's cover as a sprite; null (logged) when it does not load.
    static engine::Sprite Cover(const std::string& path);
    static void ShowCover(const engine::ComponentRef<engine::Image>& image, const std::string& path);
    static void SetText(const engine::ComponentRef<engine::Text>& label, const std::string& text);
    // Tells the player on the hub's toast list (logged as well, and only
    // logged where the scene has no toast list).
    static void Toast(const std::string& text);
    // The first text element of a node or below it, in hierarchy order.
    static engine::Text* FirstText(engine::Node* node, engine::FindMode mode = engine::FindMode::Shown);
};
