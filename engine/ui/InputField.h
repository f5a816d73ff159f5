#pragma once
#include <string>

#include "engine/json/Fields.h"
#include "engine/scene/Component.h"
#include "engine/ui/Color.h"
#include "engine/ui/TextAnchor.h"
#include "engine/ui/UiEvent.h"

namespace engine {

// A one-line text entry. Text set from code raises no event; text the player
// types raises onValueChanged, and the end of an edit (Enter, focus lost)
// raises onEndEdit with the text. Chinese input methods compose in place:
// the composition shows at the caret until the method commits it.
// characterLimit counts characters (code points); 0 means none.
class InputField : public Component {
public:
    std::string placeholder;
    int characterLimit = 0;
    bool interactable = true;
    int fontSize = 36;
    Color textColor{0.196f, 0.196f, 0.196f, 1};
    Color placeholderColor{0.5f, 0.5f, 0.5f, 0.75f};
    TextAnchor alignment = TextAnchor::MiddleLeft;

    UiEvent<const std::string&> onValueChanged;
    UiEvent<const std::string&> onEndEdit;

    const std::string& text() const { return text_; }
    void SetText(std::string text);          // from code: no event
    void SetTextFromUser(std::string text);  // as if typed: onValueChanged
    void EndEdit();                          // onEndEdit, focus ends

    // Editing, driven by the input layer. Caret and selection count characters.
    void Focus();
    bool focused() const { return focused_; }
    void InsertFromUser(const std::string& typed);  // replaces the selection
    void Backspace();
    void DeleteForward();
    void MoveCaret(int delta, bool select);
    void CaretToEdge(bool end, bool select);
    void SelectAll();
    int caret() const { return caret_; }
    int selectionAnchor() const { return anchor_; }
    bool hasSelection() const { return anchor_ != caret_; }
    std::string SelectedText() const;
    // The input method's text being composed (not yet part of text()).
    void SetComposition(std::string composing, int cursor);
    const std::string& composition() const { return composition_; }
    int compositionCursor() const { return compositionCursor_; }

    std::string text_;  // declared as the layout field "text"

    void Awake() override;
    void OnDisable() override;

    static constexpr auto Fields() {
        return std::make_tuple(
            json::Field("text", &InputField::text_), json::Field("placeholder", &InputField::placeholder),
            json::Field("characterLimit", &InputField::characterLimit),
            json::Field("interactable", &InputField::interactable), json::Field("fontSize", &InputField::fontSize),
            json::Field("textColor", &InputField::textColor),
            json::Field("placeholderColor", &InputField::placeholderColor),
            json::Field("alignment", &InputField::alignment));
    }

private:
    std::string Limit(std::string s) const;
    void ReplaceSelection(const std::string& with);
    void Changed();
    int Length() const;

    bool focused_ = false;
    int caret_ = 0;
    int anchor_ = 0;
    std::string composition_;
    int compositionCursor_ = 0;
};

}  // namespace engine
