#pragma once

namespace engine {
class SceneObject;
}

namespace platform {
class SystemDialog;
}

namespace content {

/// The services SDK's root, with the publisher's splash and the offline view.
void BuildServicesViews(engine::SceneObject& root);

/// The look of a dialog that a phone's system would draw. It is plain on purpose: it is not the game speaking.
void BuildSystemDialog(platform::SystemDialog& dialog);

}  // namespace content
