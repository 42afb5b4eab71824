// The slap ring's screens: the fight's controls with the fighters' health and portraits, the panels after a match,
// the tournament and the way out.

#include "content/art/ui_kit.h"
#include "content/characters/mine_tools.h"
#include "content/scenes/slap/slap.h"
#include "content/screens/slap_screens.h"
#include "content/shop/mine_tool_products.h"
#include "engine/render/texture.h"
#include "engine/ui/image.h"
#include "minigames/slap/slap_level_interstitial_handler.h"
#include "presentation/effects/activity_effect.h"

namespace content {
namespace {

/// What the portrait cameras of the arena draw, filling the frame that the health display keeps for it.
void ShowPortrait(const engine::Ref<engine::UiRect>& frame, std::string_view fighterId) {
    if (!frame) return;
    kit::Picture(frame->GetObject(), "Face", engine::MakeSprite(SlapPortrait(fighterId))).Stretch({4, 4, 4, 4});
}

}  // namespace

void AddSlapScreens(SlapLevel& slap) {
    slap_screens::Options options;
    options.playerId = kPlayerFighter;
    options.opponentId = kOpponentFighter;
    options.upgradeIds = {"slap_damage", "slap_health"};
    // The tournament's winner gets a tool that the shop sells and a purse of gold, or a larger purse when he owns the
    // tool already.
    options.prizeProduct = products::kCrystalPickaxe;
    options.prizeTool = mine_tools::kCrystalPickaxe;
    const slap_screens::Screens screens = slap_screens::Add(slap.scene, options);
    if (slap.interstitials) slap.interstitials->noAdsButtonActivity = screens.noAdsButton;
    ShowPortrait(screens.playerPortrait, kPlayerFighter);
    ShowPortrait(screens.opponentPortrait, kOpponentFighter);
    ShowPortrait(screens.championPortrait, kPlayerFighter);
}

}  // namespace content
