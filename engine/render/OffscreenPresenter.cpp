/*
 * Renders the node tree into a surface in memory and hands its pixels to the PNG writer. The
 * constructor builds surface, renderer and scene renderer in that order, and a step that fails
 * leaves the later members null, which the other methods test for. SaveScreenshot draws first and
 * saves afterwards.
 */
#include "engine/render/OffscreenPresenter.h"

#include <SDL.h>

#include <chrono>
#include <map>
#include <thread>

#include "engine/core/Log.h"
#include "engine/render/PngWriter.h"
#include "engine/render/Screenshot.h"
#include "engine/scene/Rect.h"

namespace engine::render {

OffscreenPresenter::OffscreenPresenter(int width, int height) {
    // At the limit, 16384 x 16384 pixels of 4 bytes already take 1 GiB.
    if (width <= 0 || height <= 0 || width > 16384 || height > 16384) {
        Log::Error("Offscreen frame of " + std::to_string(width) + "x" + std::to_string(height) + " refused");
        return;
    }
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (surface_) renderer_ = SDL_CreateSoftwareRenderer(surface_);
    if (!renderer_) {
        Log::Error(std::string("Offscreen renderer unavailable: ") + SDL_GetError());
        return;
    }
    SDL_RenderSetLogicalSize(renderer_, static_cast<int>(kReferenceWidth), static_cast<int>(kReferenceHeight));
    scene_ = std::make_unique<SceneRenderer>(renderer_);
}

OffscreenPresenter::~OffscreenPresenter() {
    // Taken down in reverse order of creation: the scene uses the renderer, and the renderer draws
    // into the surface.
    scene_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
}

bool OffscreenPresenter::Present(Node& root) { return scene_ && scene_->RenderIfChanged(root); }

std::optional<int64_t> OffscreenPresenter::NextRedrawMs() const {
    return scene_ ? scene_->NextChangeMs() : std::nullopt;
}

void OffscreenPresenter::WaitForInput(int64_t timeoutMs) {
    // No input ever comes here: the time simply passes.
    if (timeoutMs > 0) std::this_thread::sleep_for(std::chrono::milliseconds(timeoutMs));
}

bool OffscreenPresenter::Save(const std::filesystem::path& png) const {
    if (!surface_) {
        Log::Error("Screenshot failed: no offscreen frame for " + png.string());
        return false;
    }
    return WritePng(surface_, png);
}

bool SaveScreenshot(Node& root, const std::filesystem::path& png, int width, int height) {
    // One presenter per size, kept: its label cache makes later shots cheap.
    static std::map<std::pair<int, int>, std::unique_ptr<OffscreenPresenter>> presenters;
    auto& p = presenters[{width, height}];
    // A presenter that failed to set up stays in the map too, so later calls for that size return
    // false without another try.
    if (!p) p = std::make_unique<OffscreenPresenter>(width, height);
    if (!p->ok()) return false;
    // The result can be ignored: when nothing changed, the surface still holds the picture drawn
    // before.
    p->Present(root);
    return p->Save(png);
}

}  // namespace engine::render
