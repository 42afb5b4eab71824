#include "content/scenes/slap/slap.h"

#include "content/art/ui_kit.h"
#include "content/scenes/slap/slap_plan.h"
#include "content/screens/sorting.h"
#include "content/templates/cameras.h"

namespace content {

void FurnishSlap(Level& level) {
    SlapLevel slap{level};
    AddSlapRing(slap);
    // Nobody walks here: the level's camera rests on the stage until the arena's own takes over.
    slap.references.playerTransform = slap.scene.Add("RingFocus", slap_plan::kFocus).GetTransform();
    AddLevelCameras(slap, {.offset = slap_plan::kViewOffset, .lens = {.fieldOfView = slap_plan::kFieldOfView}});
    AddSlapRules(slap);
    slap.canvas = kit::ScreenCanvas(slap.scene.Add("LevelCanvas"), sorting::kLevel)->GetObject();
    slap.popups = kit::ScreenCanvas(slap.scene.Add("SlapPopups"), sorting::kPopups)->GetObject();
    AddSlapScreens(slap);
}

}  // namespace content
