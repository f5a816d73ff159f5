/*
 * Measures the window and makes that size the reference resolution of the assigned canvas's
 * scaler. Start does the work through ScreenSize; with no canvas, or no scaler on it, it logs an
 * error and changes nothing.
 */
#include "game/state/SetUiScalerResolution.h"

#include <SDL.h>

#include <string>

#include "engine/core/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Rect.h"
#include "engine/ui/CanvasScaler.h"

namespace Assets::Script::Utility {

void SetUiScalerResolution::ScreenSize(int& width, int& height) {
    // The reference size goes in first, so it stands when video is not initialised or no window is
    // found.
    width = static_cast<int>(engine::kReferenceWidth);
    height = static_cast<int>(engine::kReferenceHeight);
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0) return;
    // Null while the window lacks keyboard focus, so a lookup by id follows.
    SDL_Window* window = SDL_GetKeyboardFocus();
    if (!window) window = SDL_GetWindowFromID(1);  // the game has one window
    // Pixels, not window units: the two can differ on high-DPI displays.
    if (window) SDL_GetWindowSizeInPixels(window, &width, &height);
}

void SetUiScalerResolution::Start() {
    int w = 0, h = 0;
    ScreenSize(w, h);
    engine::Log::Info("Actual Screen Resolution: " + std::to_string(w) + "x" + std::to_string(h));
    engine::Node* canvas = mainCanvas.get();
    if (!canvas) {
        engine::Log::Error("MainCanvas is not assigned.");
        return;
    }
    auto* scaler = canvas->GetComponent<engine::CanvasScaler>();
    if (!scaler) {
        engine::Log::Error("Canvas Scaler component not found on the MainCanvas.");
        return;
    }
    scaler->SetReferenceResolution({static_cast<float>(w), static_cast<float>(h)});
    scaler->matchWidthOrHeight = 0.5f;
    engine::Log::Info("Canvas Scaler Reference Resolution set to: (" + std::to_string(w) + ".0, " + std::to_string(h) +
                      ".0)");
}

}  // namespace Assets::Script::Utility

ENGINE_REGISTER_COMPONENT_AS(Assets::Script::Utility::SetUiScalerResolution, "SetUiScalerResolution")
