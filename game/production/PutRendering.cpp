/*
 * Ties a slider to the chapter count of the comic in production. Opening the panel copies the
 * comic's count to the slider, and moving the slider writes it back to the comic and refreshes the
 * texts that depend on it.
 */
#include "game/production/PutRendering.h"

#include "engine/core/Log.h"
#include "engine/core/NumberText.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"
#include "game/production/Render_Knowledge_points_input.h"
#include "game/rules/RuleState.h"

ENGINE_REGISTER_COMPONENT(PutRendering)

void PutRendering::Start() {
    engine::Slider* slider = node() ? node()->GetComponent<engine::Slider>() : nullptr;
    if (!slider) {
        engine::Log::Error("PutRendering: there is no slider on its object.");
        return;
    }
    slider_ = slider;
    handle_ = slider->onValueChanged.AddListener([this](float value) { OnSliderChanged(value); });
}

void PutRendering::OnEnable() {
    // The slider is looked up here because slider_ is set only in Start. Setting it without notice
    // keeps OnSliderChanged from running for a value the player did not choose.
    const int chapters = RuleState::Comic().worldInput;
    if (auto* slider = node() ? node()->GetComponent<engine::Slider>() : nullptr)
        slider->SetValueWithoutNotify(static_cast<float>(chapters));
    if (world) world->SetText("第" + std::to_string(chapters) + "章");
}

void PutRendering::OnDestroy() {
    if (slider_) slider_->onValueChanged.RemoveListener(handle_);
    slider_.reset();
}

void PutRendering::OnSliderChanged(float value) {
    // Stored before the texts are redrawn, so they can read the new count.
    RuleState::Comic().worldInput = engine::TruncateToInt(value);
    if (render_Knowledge_Points_Input) render_Knowledge_Points_Input->RenderTexts();
    if (world) world->SetText("第" + engine::NumberText::Float(value) + "章");
}
