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
    // Software: SDL's software renderer straight onto the window surface.
    // Accelerated: the GPU renderer with vsync, even when the GL driver turns
    // out to be a software one. Auto: accelerated when there is a real GPU.
    enum class Renderer { Auto, Software, Accelerated };
    struct Options {
        int width = 0;  // 0 x 0: the largest portrait size that fits the display, at most 540 x 960
        int height = 0;
        const char* title = "comic-career";
        Renderer renderer = Renderer::Auto;
    };
    static constexpr int kDefaultWidth = 540;
    static constexpr int kDefaultHeight = 960;
    // The first window inside a usable display area of w x h: the reference
    // canvas's portrait shape, as large as fits, never over 540 x 960.
    static void FitFirstWindow(int usableW, int usableH, int& w, int& h);
    explicit WindowPresenter(const Options& options);
    WindowPresenter() : WindowPresenter(Options{}) {}
    ~WindowPresenter() override;
    WindowPresenter(const WindowPresenter&) = delete;
    WindowPresenter& operator=(const WindowPresenter&) = delete;

    bool ok() const { return renderer_ != nullptr; }
    bool PumpEvents() override;
    bool Present(Node& root) override;
    std::optional<int64_t> NextRedrawMs() const override;
    void WaitForInput(int64_t timeoutMs) override;
    SDL_Window* window() const { return window_; }
    bool software() const { return software_; }
    // Draw the next frame even when nothing changed (a benchmark's baseline).
    void Invalidate();
    // Where the reference canvas's pixels land: window pixels per reference pixel.
    float scale() const;

private:
    class Router;
    void ToReference(float wx, float wy, float& x, float& y) const;
    void PlaceImeRect();
    void CreateRenderer(Renderer choice);
    void FitToDisplay();

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<SceneRenderer> scene_;
    std::unique_ptr<InputRouter> input_;
    bool software_ = false;
};

}  // namespace engine::render
