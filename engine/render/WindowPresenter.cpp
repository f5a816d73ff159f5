#include "engine/render/WindowPresenter.h"

#include <SDL.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "engine/core/AsciiCase.h"
#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/render/WidgetPainter.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/InputField.h"

namespace engine::render {

class WindowPresenter::Router : public InputRouter {
public:
    void OnTextInput(bool start) override {
        if (start) SDL_StartTextInput();
        else SDL_StopTextInput();
    }
};

namespace {

// The GL driver names Mesa and others give their CPU rasterisers.
bool IsSoftwareGl(const char* name) {
    if (!name) return true;
    const std::string n = AsciiCase::Lower(name);
    for (const char* soft : {"llvmpipe", "softpipe", "swrast", "software", "lavapipe"})
        if (n.find(soft) != std::string::npos) return true;
    return false;
}

// The name of the GL renderer behind an accelerated SDL renderer ("" when
// it is not a GL one).
std::string GlRendererName(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer, &info) != 0 || !info.name) return "";
    std::string driver = info.name;
    if (driver.rfind("opengl", 0) != 0) return driver;  // direct3d, metal, ...: a GPU
    using GetString = const unsigned char* (*)(unsigned int);
    auto get = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    constexpr unsigned int kGlRenderer = 0x1F01;
    const unsigned char* name = get ? get(kGlRenderer) : nullptr;
    return name ? reinterpret_cast<const char*>(name) : "software";
}

// Linux with no GPU device at all: asking GL would only load a software
// rasteriser and its threads to say so. (A driver without DRM nodes still has
// its own device file.)
bool NoGpuDevice() {
#ifdef __linux__
    std::error_code ec;
    for (const auto& e : std::filesystem::directory_iterator("/dev/dri", ec)) {
        const std::string name = e.path().filename().string();
        if (name.rfind("renderD", 0) == 0 || name.rfind("card", 0) == 0) return false;
    }
    return !std::filesystem::exists("/dev/nvidia0", ec);
#else
    return false;
#endif
}

Uint32 WakeEvent() {
    static Uint32 type = SDL_RegisterEvents(1);
    return type;
}

}  // namespace

void WindowPresenter::FitFirstWindow(int usableW, int usableH, int& w, int& h) {
    w = kDefaultWidth;
    h = kDefaultHeight;
    if (usableW <= 0 || usableH <= 0) return;
    const double canvas = static_cast<double>(kReferenceWidth) / kReferenceHeight;
    double fh = std::min<double>(kDefaultHeight, usableH);
    double fw = fh * canvas;
    if (fw > usableW) {
        fw = usableW;
        fh = fw / canvas;
    }
    w = std::max(1, static_cast<int>(fw));
    h = std::max(1, static_cast<int>(fh));
}

WindowPresenter::WindowPresenter(const Options& o) {
    // Input methods: compositions come to us as editing events (and may be
    // longer than SDL's fixed buffer).
    SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
    SDL_SetHint(SDL_HINT_IME_SHOW_UI, "1");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        Log::Error(std::string("No video: ") + SDL_GetError());
        return;
    }
    const bool fit = o.width <= 0 || o.height <= 0;
    int w = o.width, h = o.height;
    if (fit) {
        SDL_Rect usable{0, 0, 0, 0};
        if (SDL_GetDisplayUsableBounds(0, &usable) != 0) usable = {0, 0, 0, 0};
        FitFirstWindow(usable.w, usable.h, w, h);
    }
    window_ = SDL_CreateWindow(o.title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) {
        Log::Error(std::string("No window: ") + SDL_GetError());
        return;
    }
    if (fit) FitToDisplay();
    CreateRenderer(o.renderer);
    if (!renderer_) {
        Log::Error(std::string("No renderer: ") + SDL_GetError());
        return;
    }
    // The canvas is laid out in reference pixels; SDL scales and letterboxes it.
    SDL_RenderSetLogicalSize(renderer_, static_cast<int>(kReferenceWidth), static_cast<int>(kReferenceHeight));
    scene_ = std::make_unique<SceneRenderer>(renderer_);
    input_ = std::make_unique<Router>();
    SDL_StopTextInput();  // only while a field is focused
    // Work finished on another thread wakes the sleeping frame loop.
    const Uint32 wake = WakeEvent();
    MainThread::SetWaker([wake] {
        SDL_Event e{};
        e.type = wake;
        SDL_PushEvent(&e);
    });
}

void WindowPresenter::FitToDisplay() {
    // The title bar and frame count too: shrink so the whole window is on
    // the display (known only once the window manager framed it).
    int top = 0, left = 0, bottom = 0, right = 0;
    if (SDL_GetWindowBordersSize(window_, &top, &left, &bottom, &right) != 0) return;
    const int display = std::max(0, SDL_GetWindowDisplayIndex(window_));
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(display, &usable) != 0) return;
    int w = 0, h = 0, cw = 0, ch = 0;
    SDL_GetWindowSize(window_, &cw, &ch);
    FitFirstWindow(usable.w - left - right, usable.h - top - bottom, w, h);
    if (w < cw || h < ch) {
        SDL_SetWindowSize(window_, w, h);
        SDL_SetWindowPosition(window_, SDL_WINDOWPOS_CENTERED_DISPLAY(display),
                              SDL_WINDOWPOS_CENTERED_DISPLAY(display));
    }
}

void WindowPresenter::CreateRenderer(Renderer choice) {
    if (choice == Renderer::Auto && NoGpuDevice()) {
        Log::Info("No GPU device: drawing with the software renderer.");
        choice = Renderer::Software;
    }
    if (choice != Renderer::Software) {
        renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
        if (renderer_ && choice == Renderer::Auto) {
            const std::string gl = GlRendererName(renderer_);
            if (IsSoftwareGl(gl.c_str())) {
                // A CPU behind GL costs a core's worth of threads for nothing
                // the plain software renderer cannot do.
                Log::Info("No GPU (" + gl + "): drawing with the software renderer.");
                SDL_DestroyRenderer(renderer_);
                renderer_ = nullptr;
            }
        }
    }
    if (!renderer_) {
        // Software all the way: the window surface, no GL texture behind it.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
        software_ = renderer_ != nullptr;
    }
}

WindowPresenter::~WindowPresenter() {
    MainThread::SetWaker({});
    scene_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
}

void WindowPresenter::ToReference(float wx, float wy, float& x, float& y) const {
    SDL_RenderWindowToLogical(renderer_, static_cast<int>(wx), static_cast<int>(wy), &x, &y);
}

void WindowPresenter::PlaceImeRect() {
    InputField* f = input_->focused();
    if (!f || !f->node()) return;
    Rect r = f->node()->WorldRect();
    RectF caret = WidgetPainter::CaretRect(*f, {r.x, r.y, r.width, r.height});
    int x0, y0, x1, y1;
    SDL_RenderLogicalToWindow(renderer_, caret.x, caret.y, &x0, &y0);
    SDL_RenderLogicalToWindow(renderer_, caret.x + caret.w, caret.y + caret.h, &x1, &y1);
    SDL_Rect box{x0, y0, std::max(1, x1 - x0), std::max(1, y1 - y0)};
    SDL_SetTextInputRect(&box);
}

bool WindowPresenter::PumpEvents() {
    if (!ok()) return false;
    Node& world = SceneManager::World();
    SDL_Event e;
    bool open = true;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT: open = false; break;
            // Mouse positions arrive in canvas pixels already (logical size);
            // touches are handled as fingers, so their copies as mouse events are skipped.
            case SDL_MOUSEBUTTONDOWN:
                if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
                    input_->PointerDown(world, static_cast<float>(e.button.x), static_cast<float>(e.button.y));
                break;
            case SDL_MOUSEMOTION:
                if (e.motion.which != SDL_TOUCH_MOUSEID)
                    input_->PointerMove(world, static_cast<float>(e.motion.x), static_cast<float>(e.motion.y));
                break;
            case SDL_MOUSEBUTTONUP:
                if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
                    input_->PointerUp(world, static_cast<float>(e.button.x), static_cast<float>(e.button.y));
                break;
            case SDL_MOUSEWHEEL: {
                int mx = 0, my = 0;
                SDL_GetMouseState(&mx, &my);
                float x, y;
                ToReference(static_cast<float>(mx), static_cast<float>(my), x, y);
                input_->Wheel(world, x, y, e.wheel.preciseY);
                break;
            }
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: {
                // With a logical size SDL gives fingers normalised over the canvas.
                float x = e.tfinger.x * kReferenceWidth, y = e.tfinger.y * kReferenceHeight;
                if (e.type == SDL_FINGERDOWN) input_->PointerDown(world, x, y);
                else if (e.type == SDL_FINGERMOTION) input_->PointerMove(world, x, y);
                else input_->PointerUp(world, x, y);
                break;
            }
            case SDL_TEXTINPUT: input_->TextTyped(e.text.text); break;
            case SDL_TEXTEDITING: input_->TextComposing(e.edit.text, e.edit.start); break;
            case SDL_TEXTEDITING_EXT:
                input_->TextComposing(e.editExt.text ? e.editExt.text : "", e.editExt.start);
                SDL_free(e.editExt.text);
                break;
            case SDL_KEYDOWN: input_->Key(e.key.keysym.sym, e.key.keysym.mod); break;
            case SDL_WINDOWEVENT:
                // The picture on screen is gone or stretched: draw it again.
                switch (e.window.event) {
                    case SDL_WINDOWEVENT_EXPOSED:
                    case SDL_WINDOWEVENT_SHOWN:
                    case SDL_WINDOWEVENT_RESTORED:
                    case SDL_WINDOWEVENT_MAXIMIZED:
                    case SDL_WINDOWEVENT_SIZE_CHANGED:
                    case SDL_WINDOWEVENT_RESIZED: scene_->Invalidate(); break;
                    default: break;
                }
                break;
            case SDL_RENDER_TARGETS_RESET:
            case SDL_RENDER_DEVICE_RESET: scene_->Invalidate(); break;
            default: break;
        }
    }
    PlaceImeRect();
    return open;
}

bool WindowPresenter::Present(Node& root) {
    if (!ok() || !scene_->RenderIfChanged(root)) return false;
    SDL_RenderPresent(renderer_);
    return true;
}

void WindowPresenter::Invalidate() {
    if (scene_) scene_->Invalidate();
}

std::optional<int64_t> WindowPresenter::NextRedrawMs() const { return scene_ ? scene_->NextChangeMs() : std::nullopt; }

void WindowPresenter::WaitForInput(int64_t timeoutMs) {
    if (!ok()) return;
    SDL_WaitEventTimeout(nullptr, static_cast<int>(std::clamp<int64_t>(timeoutMs, 0, 1 << 30)));
}

float WindowPresenter::scale() const {
    float sx = 1, sy = 1;
    if (renderer_) SDL_RenderGetScale(renderer_, &sx, &sy);
    return std::min(sx, sy);
}

}  // namespace engine::render
