/*
 * Edits one line of UTF-8 text through a caret and an anchor, both counted in characters; the
 * selection is what lies between them. Typing, backspace and delete all end in ReplaceSelection,
 * which keeps to the character limit, brings caret and anchor together again and raises the change
 * event only if the text differs. Text being composed is held apart, and is dropped when typed
 * text arrives, the edit ends or the field is disabled.
 */
#include "engine/ui/InputField.h"
#include "engine/ui/WidgetTypes.h"

#include <algorithm>

#include "engine/ui/Utf8.h"

namespace engine {

namespace {
[[maybe_unused]] const bool kTypes = RegisterWidgetTypes();
}  // namespace

int InputField::Length() const { return static_cast<int>(utf8::Length(text_)); }

std::string InputField::Limit(std::string s) const {
    if (characterLimit > 0 && utf8::Length(s) > static_cast<std::size_t>(characterLimit))
        return utf8::Prefix(s, static_cast<std::size_t>(characterLimit));
    return s;
}

void InputField::Awake() {
    // The layout writes text_ directly, so the limit is applied here, without an event.
    text_ = Limit(text_);
    caret_ = anchor_ = Length();
}

void InputField::OnDisable() {
    // Hiding a field mid-edit drops the composition but is no end of edit.
    focused_ = false;
    composition_.clear();
}

void InputField::SetText(std::string text) {
    text_ = Limit(std::move(text));
    // The caret keeps its place unless the new text is too short for it; a selection is dropped.
    caret_ = anchor_ = std::min(caret_, Length());
}

void InputField::Changed() { onValueChanged.Invoke("input value changed", text_); }

void InputField::SetTextFromUser(std::string text) {
    std::string next = Limit(std::move(text));
    // Set before the comparison, so the caret goes to the end even when the text is unchanged and
    // no event follows.
    caret_ = anchor_ = static_cast<int>(utf8::Length(next));
    if (next == text_) return;
    text_ = std::move(next);
    Changed();
}

void InputField::EndEdit() {
    focused_ = false;
    composition_.clear();
    // Raised last, so listeners already see the field unfocused and without a composition.
    onEndEdit.Invoke("input end edit", text_);
}

void InputField::Focus() {
    if (!interactable) return;
    focused_ = true;
    caret_ = std::clamp(caret_, 0, Length());
    anchor_ = std::clamp(anchor_, 0, Length());
}

void InputField::ReplaceSelection(const std::string& with) {
    int lo = std::min(caret_, anchor_), hi = std::max(caret_, anchor_);
    // Cutting the string needs byte offsets, not character positions: in "a文b" position 2 is byte
    // 4.
    std::size_t a = utf8::Offset(text_, static_cast<std::size_t>(lo));
    std::size_t b = utf8::Offset(text_, static_cast<std::size_t>(hi));
    std::string insert = with;
    if (characterLimit > 0) {
        // The selection counts as already gone: with limit 10, length 10 and 3 characters selected
        // there is room for 3, and the rest of the insert is cut off.
        int room = characterLimit - (Length() - (hi - lo));
        if (room <= 0) insert.clear();
        else insert = utf8::Prefix(insert, static_cast<std::size_t>(room));
    }
    std::string before = text_;
    text_ = text_.substr(0, a) + insert + text_.substr(b);
    caret_ = anchor_ = lo + static_cast<int>(utf8::Length(insert));
    if (text_ != before) Changed();
}

void InputField::InsertFromUser(const std::string& typed) {
    if (!interactable) return;
    composition_.clear();
    ReplaceSelection(typed);
}

void InputField::Backspace() {
    if (!interactable) return;
    if (!hasSelection()) {
        if (caret_ == 0) return;
        // Selecting the neighbouring character lets ReplaceSelection do the deleting.
        anchor_ = caret_ - 1;
    }
    ReplaceSelection("");
}

void InputField::DeleteForward() {
    if (!interactable) return;
    if (!hasSelection()) {
        if (caret_ >= Length()) return;
        anchor_ = caret_ + 1;
    }
    ReplaceSelection("");
}

void InputField::MoveCaret(int delta, bool select) {
    int lo = std::min(caret_, anchor_), hi = std::max(caret_, anchor_);
    if (!select && hasSelection()) {
        // A plain move with a selection only collapses it to the edge on that side: with 2 to 5
        // selected, a delta of -1 puts the caret at 2, not 1.
        caret_ = anchor_ = delta < 0 ? lo : hi;
        return;
    }
    caret_ = std::clamp(caret_ + delta, 0, Length());
    if (!select) anchor_ = caret_;
}

void InputField::CaretToEdge(bool end, bool select) {
    caret_ = end ? Length() : 0;
    if (!select) anchor_ = caret_;
}

void InputField::SelectAll() {
    anchor_ = 0;
    caret_ = Length();
}

std::string InputField::SelectedText() const {
    int lo = std::min(caret_, anchor_), hi = std::max(caret_, anchor_);
    std::size_t a = utf8::Offset(text_, static_cast<std::size_t>(lo));
    std::size_t b = utf8::Offset(text_, static_cast<std::size_t>(hi));
    return text_.substr(a, b - a);
}

void InputField::SetComposition(std::string composing, int cursor) {
    composition_ = std::move(composing);
    compositionCursor_ = std::clamp(cursor, 0, static_cast<int>(utf8::Length(composition_)));
}

}  // namespace engine
