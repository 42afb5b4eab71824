#include "content/scenes/slap/slap.h"

#include "content/scenes/slap/slap_plan.h"
#include "content/templates/cameras.h"

namespace content {

void FurnishSlap(Level& level) {
    SlapLevel slap{level};
    AddSlapRing(slap);
    // Nobody walks here: the level's camera rests on the stage until the arena's own takes over.
    slap.references.playerTransform = slap.scene.Add("RingFocus", slap_plan::kFocus).GetTransform();
    AddLevelCameras(slap, {.offset = slap_plan::kViewOffset, .lens = {.fieldOfView = slap_plan::kFieldOfView}});
    AddSlapRules(slap);
    AddSlapScreens(slap);
}

}  // namespace content
