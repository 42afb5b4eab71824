/*
 * Holds an editable string with a caret, and passes its changes on to the label, the placeholder
 * and the listeners. Typing and deleting go through Replace to SetText, which raises the change
 * event only for a real difference. The caret counts decoded letters, not bytes, so edits decode
 * the text and encode it again. UiSystem's editedField alone records which field is being edited,
 * so there is one at most.
 */
#include "engine/ui/text_field.h"

#include <algorithm>
#include <cmath>

#include "engine/core/time.h"
#include "engine/ui/label.h"
#include "engine/ui/text/utf8.h"
#include "engine/ui/ui_system.h"
#include "engine/world/scene_object.h"
#include "engine/world/world.h"

namespace engine {

void TextField::SetText(std::string text) {
    if (text == _text) return;
    SetTextWithoutNotify(std::move(text));
    // The copy keeps the handlers' argument unchanged even if one of them sets the text again.
    onValueChanged.Raise(std::string(_text));
}

void TextField::SetTextWithoutNotify(std::string text) {
    _text = std::move(text);
    _caretIndex = std::min(_caretIndex, DecodeUtf8(_text).size());
    Show();
}

bool TextField::IsEditing() const { return World::Get<UiSystem>().editedField == this; }

void TextField::BeginEdit() {
    if (IsEditing() || !IsUsable()) return;
    Ref<TextField>& edited = World::Get<UiSystem>().editedField;
    if (edited) edited->EndEdit();
    edited = this;
    _textBeforeEdit = _text;
    PressKey(Key::End);
}

void TextField::EndEdit() {
    if (!IsEditing()) return;
    // Cleared before the event, so that handlers see the edit as over and a repeated EndEdit does
    // nothing.
    World::Get<UiSystem>().editedField = nullptr;
    onEndEdit.Raise(std::string(_text));
}

void TextField::Type(std::string_view utf8) {
    std::u32string typed = DecodeUtf8(utf8);
    std::erase_if(typed, [](char32_t letter) { return letter < U' '; });
    Replace(_caretIndex, _caretIndex, typed);
}

void TextField::PressKey(Key key) {
    const size_t length = DecodeUtf8(_text).size();
    const size_t before = _caretIndex > 0 ? _caretIndex - 1 : 0;
    const size_t after = std::min(_caretIndex + 1, length);
    switch (key) {
        case Key::Left: _caretIndex = before; break;
        case Key::Right: _caretIndex = after; break;
        case Key::Home: _caretIndex = 0; break;
        case Key::End: _caretIndex = length; break;
        // With the caret at 0 the range is empty, so the text stays equal and no event is raised.
        case Key::Backspace: Replace(before, _caretIndex, {}); break;
        case Key::Delete: Replace(_caretIndex, after, {}); break;
        // Restoring comes first, so that onEndEdit reports the old text.
        case Key::Escape: SetText(_textBeforeEdit); [[fallthrough]];
        case Key::Enter: EndEdit(); break;
        default: break;
    }
}

void TextField::OnAfterFrame() {
    if (!caret) return;
    caret->SetActive(IsEditing() && std::fmod(Time::RealNow(), 1.0) < 0.6);
    if (!caret->ActiveSelf()) return;
    caret->GetTransform().SetLocalPosition({label->LetterX(_caretIndex), label->GetRect().LocalRect().Center().y, 0});
}

void TextField::Replace(size_t from, size_t to, std::u32string_view with) {
    // Set first, so that SetText's clamp and its handlers work on the new position.
    _caretIndex = from + with.size();
    SetText(EncodeUtf8(DecodeUtf8(_text).replace(from, to - from, with)));
}

void TextField::Show() {
    if (placeholder) placeholder->SetActive(_text.empty());
    if (!label) return;
    // Tags must show as typed, or the caret's index would not match the label's letters.
    label->style.rich = false;
    label->SetText(_text);
}

}  // namespace engine
