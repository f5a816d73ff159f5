/*
 * Carries out the driver's clicks, typing, text reads and captures on the real widget and renderer
 * classes. Which bodies are compiled depends on the headers found: the three widget headers count
 * only together, the screenshot header by itself. Without them the functions still link and give
 * their failure answer.
 */
#include "engine/testing/WidgetAccess.h"

#include "engine/core/Log.h"

// The widgets and the offscreen renderer land separately; until their
// headers exist the driver reports that it cannot reach them.
#if __has_include("engine/ui/Button.h") && __has_include("engine/ui/InputField.h") && __has_include("engine/ui/Text.h")
#define ENGINE_DRIVER_HAS_WIDGETS 1
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#endif
#if __has_include("engine/render/Screenshot.h")
#define ENGINE_DRIVER_HAS_SCREENSHOT 1
#include "engine/render/Screenshot.h"
#endif

namespace engine::testing {

bool ClickButton(Node& node) {
#ifdef ENGINE_DRIVER_HAS_WIDGETS
    if (auto* b = node.GetComponent<Button>()) {
        // A false answer covers two cases, told apart by the log: a button that refused is a
        // warning, a node without one is an error.
        if (b->Click()) return true;
        Log::Warning("Driver: the button \"" + node.name() + "\" did not take the click (hidden or not interactable).");
        return false;
    }
    Log::Error("Driver: \"" + node.name() + "\" has no button.");
    return false;
#else
    Log::Error("Driver: no widgets in this build; cannot click \"" + node.name() + "\".");
    return false;
#endif
}

bool TypeInto(Node& node, const std::string& text) {
#ifdef ENGINE_DRIVER_HAS_WIDGETS
    if (auto* f = node.GetComponent<InputField>()) {
        // The text goes in before the edit ends, so the edit closes on the new text.
        f->SetTextFromUser(text);
        f->EndEdit();
        return true;
    }
    Log::Error("Driver: \"" + node.name() + "\" has no input field.");
    return false;
#else
    (void)text;
    Log::Error("Driver: no widgets in this build; cannot type into \"" + node.name() + "\".");
    return false;
#endif
}

std::optional<std::string> TextOf(const Node& node) {
#ifdef ENGINE_DRIVER_HAS_WIDGETS
    // A label wins over an input field on the same node. Null means neither is there, which
    // differs from a widget whose text is empty.
    if (auto* t = node.GetComponent<Text>()) return std::string(t->text());
    if (auto* f = node.GetComponent<InputField>()) return std::string(f->text());
#else
    (void)node;
#endif
    return std::nullopt;
}

bool CaptureWorld(Node& world, const std::string& path, int width, int height) {
#ifdef ENGINE_DRIVER_HAS_SCREENSHOT
    // HOOK: the renderer's offscreen capture.
    return engine::render::Screenshot(world, path, width, height);
#else
    (void)world;
    (void)width;
    (void)height;
    Log::Error("Driver: no offscreen renderer in this build; no screenshot " + path + ".");
    return false;
#endif
}

}  // namespace engine::testing
