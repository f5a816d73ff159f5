#pragma once
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Node.h"

union SDL_Event;

namespace engine {
class Button;
class Slider;
class InputField;
class ScrollList;
}  // namespace engine

namespace engine::render {

// Turns pointer and keyboard input, in reference pixels, into widget calls:
// the topmost shown widget under the pointer gets it (a label or picture on a
// button passes it to the button). A press then release on the same button
// clicks it; dragging a slider sets its value (grabbed by its knob, the
// knob follows the pointer from where it stood); dragging inside a scroll list
// (past a few pixels) scrolls it and cancels the press; the wheel scrolls the
// list under the pointer. A press on an input field focuses it and starts
// text input; typed text, input-method compositions, editing keys, Enter
// (ends the edit) and a press elsewhere (ends it too) go to the focused field.
class InputRouter {
public:
    void PointerDown(Node& world, float x, float y);
    void PointerMove(Node& world, float x, float y);
    void PointerUp(Node& world, float x, float y);
    void Wheel(Node& world, float x, float y, float notches);  // positive: towards the top
    void TextTyped(const std::string& text);
    void TextComposing(const std::string& text, int cursor);
    // SDL key code and modifier state; returns whether the focused field took it.
    bool Key(int sym, int mods);

    InputField* focused() const { return focus_.get(); }
    // Tells the platform to start or stop text input (the window does it).
    virtual void OnTextInput(bool start) { (void)start; }
    virtual ~InputRouter() = default;

    static constexpr float kDragThreshold = 12;

private:
    void Unfocus();
    InputField* Focused();
    void SetHover(Button* b);

    ComponentRef<Button> pressed_;
    ComponentRef<Button> hover_;
    ComponentRef<Slider> dragging_;
    ComponentRef<ScrollList> scrolling_;
    ComponentRef<InputField> focus_;
    float downX_ = 0, downY_ = 0, lastX_ = 0, lastY_ = 0;
    float grabOffset_ = 0;  // pointer to knob centre when the knob was grabbed
    bool scrollDrag_ = false;
};

// The topmost node under (x, y) that draws or takes input, or null. Scroll
// lists hide what lies outside them.
Node* HitTest(Node& world, float x, float y);

}  // namespace engine::render
