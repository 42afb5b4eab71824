#include "content/scenes/slap/slap.h"

#include "content/art/ui_kit.h"
#include "content/screens/sorting.h"

namespace content {

void FurnishSlap(Level& level) {
    SlapLevel slap{level};
    AddSlapRing(slap);
    AddSlapRules(slap);
    slap.canvas = kit::ScreenCanvas(slap.scene.Add("LevelCanvas"), sorting::kLevel)->GetObject();
    slap.popups = kit::ScreenCanvas(slap.scene.Add("SlapPopups"), sorting::kPopups)->GetObject();
    AddSlapScreens(slap);
}

}  // namespace content
