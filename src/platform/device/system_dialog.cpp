/*
 * Builds a dialog from its content and carries out presses, which find their button by name.
 */
#include "platform/device/system_dialog.h"

#include <algorithm>

#include "engine/world/scene_object.h"
#include "platform/core/built_view.h"

namespace platform {

SystemDialog& SystemDialog::Show(DialogContent content) {
    // Copied out first, since the content is moved away in the next call.
    std::string name = content.name;
    auto& dialog = CreateBuiltView<SystemDialog>(std::move(name), std::move(content));
    dialog.GetObject().SetActive(true);
    return dialog;
}

void SystemDialog::Press(std::string_view buttonName) {
    const auto button = std::ranges::find(_content.buttons, buttonName, &DialogButton::name);
    if (button == _content.buttons.end() || GetObject().IsBeingDestroyed()) return;
    // Comes before the callback, so that a further press from inside it is ignored.
    if (button->kind == DialogButton::Kind::Answer) engine::Destroy(GetObject());
    if (button->onPress) button->onPress();
}

}  // namespace platform
