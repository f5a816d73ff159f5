#pragma once
#include <memory>

#include "engine/app/Presenter.h"
#include "engine/render/InputRouter.h"
#include "engine/render/SceneRenderer.h"

struct SDL_Window;
struct SDL_Renderer;

namespace engine::render {

// The game's portrait window: the 1080 x 1920 reference canvas scaled into
// it and letterboxed when its shape differs, mouse and touch as one pointer,
// keyboard and input-method text for the focused input field.
class WindowPresenter : public Presenter {
public:
    struct Options {
        int width = 540;
        int height = 960;
        const char* title = "comic-career";
        bool software = false;  // force the software renderer
    };
    explicit WindowPresenter(const Options& options);
    WindowPresenter() : WindowPresenter(Options{}) {}
    ~WindowPresenter() override;
    WindowPresenter(const WindowPresenter&) = delete;
    WindowPresenter& operator=(const WindowPresenter&) = delete;

    bool ok() const { return renderer_ != nullptr; }
    bool PumpEvents() override;
    void Present(Node& root) override;
    SDL_Window* window() const { return window_; }

private:
    class Router;
    void ToReference(float wx, float wy, float& x, float& y) const;
    void PlaceImeRect();

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<SceneRenderer> scene_;
    std::unique_ptr<InputRouter> input_;
};

}  // namespace engine::render
