#pragma once

#include <string>
#include <string_view>

#include "engine/ui/control.h"

namespace engine {

class Label;

/// One line of text that the player can edit, from a tap on it until Enter, Escape or a press elsewhere.
class TextField : public Control {
public:
    Event<const std::string&> onValueChanged;
    Event<const std::string&> onEndEdit;

    Ref<Label> label;
    /// Optional: shown while there is no text.
    Ref<SceneObject> placeholder;
    /// Optional: a child of the label, which blinks where the next letter goes.
    Ref<SceneObject> caret;

    const std::string& Text() const { return _text; }
    /// Raises the change event when the text differs.
    void SetText(std::string text);
    void SetTextWithoutNotify(std::string text);

    bool IsEditing() const;
    void BeginEdit();
    void EndEdit();
    void Type(std::string_view utf8);
    void PressKey(Key key);

private:
    void OnEnable() override { Show(); }
    void OnDisable() override { EndEdit(); }
    void OnPointerClick(const PointerEvent&) override { BeginEdit(); }
    void OnAfterFrame() override;

    /// Replaces the letters from one index up to another, and leaves the caret behind the new ones.
    void Replace(size_t from, size_t to, std::u32string_view with);
    void Show();

    std::string _text;
    std::string _textBeforeEdit;
    size_t _caretIndex = 0;
};

}  // namespace engine
