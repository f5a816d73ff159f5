#include "engine/render/WindowPresenter.h"

#include <SDL.h>

#include "engine/core/Log.h"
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

WindowPresenter::WindowPresenter(const Options& o) {
    // Input methods: compositions come to us as editing events (and may be
    // longer than SDL's fixed buffer).
    SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
    SDL_SetHint(SDL_HINT_IME_SHOW_UI, "1");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    // Software drawing means software all the way: no GL behind the window surface.
    if (o.software) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        Log::Error(std::string("No video: ") + SDL_GetError());
        return;
    }
    window_ = SDL_CreateWindow(o.title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, o.width > 0 ? o.width : 540,
                               o.height > 0 ? o.height : 960, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) {
        Log::Error(std::string("No window: ") + SDL_GetError());
        return;
    }
    if (!o.software) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer_) {
        Log::Error(std::string("No renderer: ") + SDL_GetError());
        return;
    }
    // The canvas is laid out in reference pixels; SDL scales and letterboxes it.
    SDL_RenderSetLogicalSize(renderer_, static_cast<int>(kReferenceWidth), static_cast<int>(kReferenceHeight));
    scene_ = std::make_unique<SceneRenderer>(renderer_);
    input_ = std::make_unique<Router>();
    SDL_StopTextInput();  // only while a field is focused
}

WindowPresenter::~WindowPresenter() {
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
            default: break;
        }
    }
    PlaceImeRect();
    return open;
}

void WindowPresenter::Present(Node& root) {
    if (!ok()) return;
    scene_->Render(root);
    SDL_RenderPresent(renderer_);
}

}  // namespace engine::render
