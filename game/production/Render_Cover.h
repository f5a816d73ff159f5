#pragma once
#include <tuple>

#include "engine/json/Fields.h"
#include "engine/scene/Component.h"
#include "engine/scene/FieldBinding.h"
#include "engine/ui/Image.h"

// The new-comic form's cover preview.
class Render_Cover : public engine::Component {
public:
    engine::ComponentRef<engine::Image> Cover;
    engine::NodeRef PromptText;  // shown while no cover is previewed

    static constexpr auto Fields() {
        return std::make_tuple(engine::json::Field("Cover", &Render_Cover::Cover),
                               engine::json::Field("PromptText", &Render_Cover::PromptText));
    }

    // The preview follows the record: a comic without a cover path (the empty
    // one after a settlement or an abandonment) shows none.
    void OnEnable() override { Update(); }
    void Update() override;

    void RenderCover();
    void InitRnaderCover();

private:
    void ClearPreview();
};
