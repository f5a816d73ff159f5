/*
 * Finds the node under the pointer by walking the tree in drawing order, then climbs from it to
 * the nearest ancestor with the wanted widget. PointerDown remembers what the press took hold of,
 * and PointerMove and PointerUp act on that memory rather than on what lies under the pointer by
 * then. Widgets are held through ComponentRef, and get() is tested for null before the widget is
 * used. Typed text, compositions and keys pass through Focused, which first drops a field that has
 * lost its focus.
 */
#include "engine/render/InputRouter.h"

#include <SDL.h>

#include <cmath>

#include "engine/render/SceneRenderer.h"
#include "engine/render/WidgetPainter.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollList.h"
#include "engine/ui/Slider.h"

namespace engine::render {

namespace {

// Left and top edges belong to the rect, right and bottom edges do not, so of two adjoining rects
// only one takes a point on the shared edge.
bool Inside(const Rect& r, float x, float y) { return x >= r.x && y >= r.y && x < r.x + r.width && y < r.y + r.height; }

bool Inside(const RectF& r, float x, float y) { return x >= r.x && y >= r.y && x < r.x + r.w && y < r.y + r.h; }

// A slider also takes the pointer on its knob, which stands past the track's ends.
bool OnKnob(const Node& n, const Rect& r, float x, float y) {
    const Slider* s = n.GetComponent<Slider>();
    return s && Inside(WidgetPainter::KnobRect(*s, ToRectF(r)), x, y);
}

bool TakesPointer(const Node& n) {
    const Image* image = n.GetComponent<Image>();
    return (image && image->raycastTarget) || n.GetComponent<Button>() || n.GetComponent<Slider>() ||
           n.GetComponent<InputField>() || n.GetComponent<ScrollList>();
}

// Depth first in drawing order: the last hit is the topmost.
void Walk(Node& n, float x, float y, Node*& hit) {
    // An inactive or destroyed node takes its whole subtree out of the search.
    if (!n.activeSelf() || n.destroyed()) return;
    Rect r = n.WorldRect();
    bool inside = Inside(r, x, y);
    if ((inside && TakesPointer(n)) || OnKnob(n, r, x, y)) hit = &n;
    // Only a scroll list cuts off its children. Those of other nodes are visited even when the
    // pointer is outside the parent, as they may stand beyond its rect.
    if (n.GetComponent<ScrollList>() && !inside) return;
    for (std::size_t i = 0; i < n.childCount(); ++i)
        if (Node* c = n.child(i)) Walk(*c, x, y, hit);
}

template <class T>
T* Up(Node* n) {
    // Starts at the node itself and accepts null, so the result of a HitTest that found nothing
    // can be passed straight in.
    for (; n; n = n->parent())
        if (T* t = n->GetComponent<T>()) return t;
    return nullptr;
}

void SetSliderFrom(Slider& s, float x) {
    Rect r = s.node()->WorldRect();
    // x 150 on a track that starts at 100 and is 200 wide gives 0.25. The ratio is not limited
    // here: a pointer left of the track gives a negative one.
    if (r.width > 0) s.SetNormalizedValue((x - r.x) / r.width);
}

// The centre of the knob as drawn.
float KnobCentre(const Slider& s) {
    RectF k = WidgetPainter::KnobRect(s, ToRectF(s.node()->WorldRect()));
    return k.x + k.w / 2;
}

}  // namespace

Node* HitTest(Node& world, float x, float y) {
    Node* hit = nullptr;
    Walk(world, x, y, hit);
    return hit;
}

void InputRouter::SetHover(Button* b) {
    if (hover_.get() == b) return;
    if (Button* old = hover_.get()) old->hovered = false;
    hover_ = b;
    if (b) b->hovered = true;
}

void InputRouter::Unfocus() {
    if (InputField* f = focus_.get()) {
        // The reference is cleared first, so whatever OnTextInput or EndEdit sets off already
        // finds no focused field.
        focus_.reset();
        OnTextInput(false);
        f->EndEdit();
    }
}

void InputRouter::PointerDown(Node& world, float x, float y) {
    downX_ = lastX_ = x;
    downY_ = lastY_ = y;
    scrollDrag_ = false;
    Node* hit = HitTest(world, x, y);
    InputField* field = Up<InputField>(hit);
    // The old edit ends before the press is handled further. A press inside the same field leaves
    // the edit running.
    if (focus_.get() && focus_.get() != field) Unfocus();
    // Remembered beside a slider or button, since only later movement tells a scroll from a press.
    // A slider wins, because PointerMove looks at dragging_ first.
    scrolling_ = Up<ScrollList>(hit);
    if (Slider* s = Up<Slider>(hit); s && s->interactable) {
        dragging_ = s;
        // Grabbed by the knob it moves with the pointer from where it stands;
        // pressed on the track it jumps there first.
        const float centre = KnobCentre(*s);
        const float offset = x - centre;
        // With the knob's centre at 200 and a press at 206 the offset is 6, so the value is set
        // from 200 and the knob does not jump under the pointer.
        grabOffset_ = OnKnob(*s->node(), s->node()->WorldRect(), x, y) ? offset : 0;
        SetSliderFrom(*s, x - grabOffset_);
        return;
    }
    if (field && field->interactable) {
        if (focus_.get() != field) {
            field->Focus();
            field->CaretToEdge(true, false);
            focus_ = field;
            OnTextInput(true);
        }
        return;
    }
    if (Button* b = Up<Button>(hit); b && b->interactable) {
        pressed_ = b;
        b->pressed = true;
    }
}

void InputRouter::PointerMove(Node& world, float x, float y) {
    float dx = x - lastX_, dy = y - lastY_;
    lastX_ = x;
    lastY_ = y;
    if (Slider* s = dragging_.get()) {
        SetSliderFrom(*s, x - grabOffset_);
        return;
    }
    if (ScrollList* list = scrolling_.get()) {
        // Measured from the press, not from the last move, so slow drags add up: steps of 5 reach
        // 15 on the third and pass the threshold of 12. The list then scrolls by that last step
        // only.
        float along = list->vertical ? y - downY_ : x - downX_;
        if (!scrollDrag_ && std::fabs(along) > kDragThreshold) {
            scrollDrag_ = true;
            if (Button* b = pressed_.get()) b->pressed = false;
            // With the press forgotten, PointerUp has no button left to click.
            pressed_.reset();
        }
        if (scrollDrag_) {
            list->ScrollBy(-(list->vertical ? dy : dx));
            return;
        }
    }
    SetHover(Up<Button>(HitTest(world, x, y)));
    // Sliding off the button lifts it, and sliding back during the same press pushes it down
    // again.
    if (Button* b = pressed_.get()) b->pressed = hover_.get() == b;
}

void InputRouter::PointerUp(Node& world, float x, float y) {
    dragging_.reset();
    scrolling_.reset();
    Button* b = pressed_.get();
    // Forgotten before Click runs, so nothing the click sets off finds a press still pending.
    pressed_.reset();
    if (!b) return;
    b->pressed = false;
    // A click is a press and release on the same button.
    if (Up<Button>(HitTest(world, x, y)) == b) b->Click();
}

void InputRouter::Wheel(Node& world, float x, float y, float notches) {
    if (ScrollList* list = Up<ScrollList>(HitTest(world, x, y))) list->ScrollBy(-notches * list->wheelStep);
}

InputField* InputRouter::Focused() {
    InputField* f = focus_.get();
    // A field hidden or defocused by the game since its press takes no more keys.
    if (f && !f->focused()) {
        // EndEdit is not called here, unlike in Unfocus: the field already reports that it is out
        // of focus.
        focus_.reset();
        OnTextInput(false);
        return nullptr;
    }
    return f;
}

void InputRouter::TextTyped(const std::string& text) {
    if (InputField* f = Focused()) f->InsertFromUser(text);
}

void InputRouter::TextComposing(const std::string& text, int cursor) {
    if (InputField* f = Focused()) f->SetComposition(text, cursor);
}

bool InputRouter::Key(int sym, int mods) {
    InputField* f = Focused();
    if (!f) return false;
    if (!f->composition().empty()) return true;  // the input method owns the keys while composing
    const bool shift = mods & KMOD_SHIFT, ctrl = mods & (KMOD_CTRL | KMOD_GUI);
    switch (sym) {
        case SDLK_BACKSPACE: f->Backspace(); break;
        case SDLK_DELETE: f->DeleteForward(); break;
        case SDLK_LEFT: f->MoveCaret(-1, shift); break;
        case SDLK_RIGHT: f->MoveCaret(1, shift); break;
        case SDLK_HOME: f->CaretToEdge(false, shift); break;
        case SDLK_END: f->CaretToEdge(true, shift); break;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
        case SDLK_ESCAPE: Unfocus(); break;
        case SDLK_a:
            // Without ctrl the letter still counts as taken, and its text comes in through
            // TextTyped.
            if (ctrl) f->SelectAll();
            break;
        case SDLK_c:
            if (ctrl && f->hasSelection()) SDL_SetClipboardText(f->SelectedText().c_str());
            break;
        case SDLK_v:
            if (ctrl) {
                if (char* clip = SDL_GetClipboardText()) {
                    std::string line = clip;
                    // SDL allocated the string, so SDL has to free it, once it has been copied.
                    SDL_free(clip);
                    // One line field: a pasted line break ends the paste.
                    if (auto nl = line.find_first_of("\r\n"); nl != std::string::npos) line.resize(nl);
                    f->InsertFromUser(line);
                }
            }
            break;
        default: return false;
    }
    return true;
}

}  // namespace engine::render
