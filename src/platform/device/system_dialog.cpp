#include "platform/device/system_dialog.h"

#include <algorithm>

#include "engine/world/scene_object.h"

namespace platform {

SystemDialog& SystemDialog::Show(DialogContent content) {
    engine::SceneObject& object = engine::SceneObject::Create(content.name, false);
    auto& dialog = object.AddComponent<SystemDialog>(std::move(content));
    if (buildView) buildView(dialog);
    object.SurviveLoads();
    object.SetActive(true);
    return dialog;
}

void SystemDialog::Press(std::string_view buttonName) {
    const auto button = std::ranges::find(_content.buttons, buttonName, &DialogButton::name);
    if (button == _content.buttons.end() || GetObject().IsBeingDestroyed()) return;
    if (button->kind == DialogButton::Kind::Answer) engine::Destroy(GetObject());
    if (button->onPress) button->onPress();
}

}  // namespace platform
