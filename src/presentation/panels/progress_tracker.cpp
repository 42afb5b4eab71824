/*
 * Places the panel once, at start, at the target's position plus an offset chosen by device type;
 * a target that moves later is not followed.
 */
#include "presentation/panels/progress_tracker.h"

#include "digging/level/progress_tracker_data.h"
#include "engine/ui/ui_component.h"
#include "engine/world/scene_object.h"
#include "foundation/extensions/device_type_checker.h"

namespace game {

int ProgressTracker::GetId() const { return GetObject().InstanceId(); }

// Called on creation, before OnStart. The group is looked up on this component's own object,
// whichever object `panel` names.
void ProgressTracker::InitFader() { canvasGroup = GetComponent<engine::CanvasGroup>(); }

void ProgressTracker::OnStart() {
    const engine::Vector3 offset = DeviceTypeChecker::IsTablet() ? data->tabletOffset : data->offset;
    panel->GetTransform().SetPosition(targetTransform->Position() + offset);
}

}  // namespace game
