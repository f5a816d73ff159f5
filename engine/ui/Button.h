#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/json/Fields.h"
#include "engine/scene/Component.h"
#include "engine/ui/Color.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class Node;

// A clickable widget. Listeners come from code (AddListener, removable by
// handle) and from the layout: `onClick` lists bindings "Type.Method" (a
// component on the button's own node) or "Type.Method@Path/To/Node" (on the
// node at that path from the scene's root), optionally with one text
// argument: "Type.Method(文本)". Methods are made bindable with
// ENGINE_BUTTON_METHOD in the component's source. A click runs the layout's
// bindings first, then the code's listeners, only while interactable and shown.
class Button : public Component {
public:
    bool interactable = true;
    std::vector<std::string> onClick;  // layout bindings
    // Tints multiplied into the node's image colour by the renderer.
    Color normalColor = Color::White();
    Color highlightedColor{0.96f, 0.96f, 0.96f, 1};
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};

    ListenerHandle AddListener(std::function<void()> listener) { return clicked_.AddListener(std::move(listener)); }
    bool RemoveListener(ListenerHandle handle) { return clicked_.RemoveListener(handle); }
    // Removes the code's listeners; the layout's bindings stay, as they are part of the scene.
    void RemoveAllListeners() { clicked_.RemoveAllListeners(); }
    std::size_t ListenerCount() const { return clicked_.Count(); }

    // Returns whether the click was taken (interactable and shown).
    bool Click();

    // Pointer state, set by the input layer for the tint.
    bool hovered = false;
    bool pressed = false;
    Color CurrentTint() const;

    static constexpr auto Fields() {
        return std::make_tuple(
            json::Field("interactable", &Button::interactable), json::Field("onClick", &Button::onClick),
            json::Field("normalColor", &Button::normalColor),
            json::Field("highlightedColor", &Button::highlightedColor),
            json::Field("pressedColor", &Button::pressedColor), json::Field("disabledColor", &Button::disabledColor));
    }

private:
    void RunBinding(const std::string& binding);
    UiEvent<> clicked_;
};

// Methods that layouts may bind to buttons, by "Type.Method".
class ButtonMethods {
public:
    using Call = std::function<bool(Node& target, const std::string& argument)>;
    static bool Register(const std::string& name, Call call);
    static const Call* Find(const std::string& name);
};

}  // namespace engine

// In a component's .cpp: ENGINE_BUTTON_METHOD(Exit, ExitGame) for a method
// without arguments, ENGINE_BUTTON_METHOD_TEXT(Type, Method) for one taking a
// std::string; the _NAMED forms take the binding's name explicitly (for
// types inside a namespace: ENGINE_BUTTON_METHOD_NAMED(Assets::Script::Exit, ExitGame, "Exit.ExitGame")).
#define ENGINE_BUTTON_CAT2(a, b) a##b
#define ENGINE_BUTTON_CAT(a, b) ENGINE_BUTTON_CAT2(a, b)
#define ENGINE_BUTTON_METHOD_NAMED(Type, Method, Name)                                      \
    static const bool ENGINE_BUTTON_CAT(engine_button_method_, __LINE__) =                  \
        ::engine::ButtonMethods::Register(Name, [](::engine::Node& n, const std::string&) { \
            auto* c = n.GetComponent<Type>();                                               \
            if (!c) return false;                                                           \
            c->Method();                                                                    \
            return true;                                                                    \
        })
#define ENGINE_BUTTON_METHOD_TEXT_NAMED(Type, Method, Name)                                     \
    static const bool ENGINE_BUTTON_CAT(engine_button_method_, __LINE__) =                      \
        ::engine::ButtonMethods::Register(Name, [](::engine::Node& n, const std::string& arg) { \
            auto* c = n.GetComponent<Type>();                                                   \
            if (!c) return false;                                                               \
            c->Method(arg);                                                                     \
            return true;                                                                        \
        })
#define ENGINE_BUTTON_METHOD(Type, Method) ENGINE_BUTTON_METHOD_NAMED(Type, Method, #Type "." #Method)
#define ENGINE_BUTTON_METHOD_TEXT(Type, Method) ENGINE_BUTTON_METHOD_TEXT_NAMED(Type, Method, #Type "." #Method)
