// The slap ring's screen: the fight's controls, the fighters' health, the panels after a match and the way out.

#include "content/art/ui_kit.h"
#include "content/scenes/slap/slap.h"
#include "content/screens/regions.h"
#include "engine/ui/button.h"
#include "minigames/slap/slap_match_end.h"

namespace content {
namespace {

void AddExit(SlapLevel& slap) {
    const auto region = regions::Add(*slap.canvas, "SlapExit", regions::kExitButton);
    const auto button = kit::RoundButton(region, "SlapExitButton", "door", palette::kRed, 120).At(kit::align::kBottom);
    kit::Text(region, "ExitText", "EXIT", kit::kBody).At(kit::align::kBottom, {0, -4});
    region.Add<game::SlapLevelExitButton>().button = button;
}

}  // namespace

void AddSlapScreens(SlapLevel& slap) { AddExit(slap); }

}  // namespace content
