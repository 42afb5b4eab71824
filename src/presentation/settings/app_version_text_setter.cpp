/*
 * Writes the platform's version string, after a "v", into the label at start.
 */
#include "presentation/settings/app_version_text_setter.h"

#include "engine/ui/label.h"
#include "platform/device/device.h"

namespace game {

void AppVersionTextSetter::OnStart() { versionText->SetText("v" + platform::Application::Version()); }

}  // namespace game
