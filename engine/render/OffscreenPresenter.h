#pragma once
#include <filesystem>
#include <memory>

#include "engine/app/Presenter.h"
#include "engine/render/SceneRenderer.h"

struct SDL_Surface;
struct SDL_Renderer;

namespace engine::render {

// Draws frames into a memory surface with the software renderer: no window,
// no video driver needed. The test driver and --screenshot use it.
class OffscreenPresenter : public Presenter {
public:
    // The surface's size; the reference canvas is scaled onto it.
    explicit OffscreenPresenter(int width = 1080, int height = 1920);
    ~OffscreenPresenter() override;
    OffscreenPresenter(const OffscreenPresenter&) = delete;
    OffscreenPresenter& operator=(const OffscreenPresenter&) = delete;

    bool PumpEvents() override { return true; }
    bool Present(Node& root) override;
    std::optional<int64_t> NextRedrawMs() const override;
    void WaitForInput(int64_t timeoutMs) override;

    bool ok() const { return renderer_ != nullptr; }
    SDL_Surface* surface() const { return surface_; }
    SceneRenderer* scene() const { return scene_.get(); }
    // Writes the last frame as PNG.
    bool Save(const std::filesystem::path& png) const;

private:
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<SceneRenderer> scene_;
};

}  // namespace engine::render
