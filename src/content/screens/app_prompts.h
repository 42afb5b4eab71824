#pragma once

#include "content/screens/hud.h"

namespace engine {
class Scene;
}

namespace content::app_prompts {

/// The app's own prompts: the count of starts, the update-available and updated panels, and the rate-us panel. The
/// panels are among the HUD's popups; the remote sections "app_version_data" and "app_rating_data" switch them on.
void AddAppPrompts(engine::Scene& scene, const Hud& hud);

}  // namespace content::app_prompts
