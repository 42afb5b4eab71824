/*
 * Sets up the finding of gems and the screens that go with it. AddGems creates the gem keeping,
 * its flags and a wide trigger on the player that senses gems around him. AddFindScreens builds
 * the collection and the boost offer, then ties the offer's show and hide events to the dig
 * controls. The player must exist before the first, the controller's mining canvas and the dig
 * button before the second.
 */
#include "content/scenes/dig/finds.h"

#include "content/flags.h"
#include "content/layers.h"
#include "content/scenes/dig.h"
#include "content/screens/gem_screen.h"
#include "content/screens/power_up_screen.h"
#include "content/screens/sorting.h"
#include "content/templates/gems.h"
#include "digging/gems/gem_discovery_handler.h"
#include "digging/gems/gemstone_manager.h"
#include "digging/level/mining_canvas_controller.h"
#include "digging/level/prison_level_controller.h"
#include "engine/physics/collider.h"
#include "presentation/buttons/clicker_button.h"
#include "prison/player/player_brain.h"

namespace content {

using engine::SceneObject;

void AddGems(DigLevel& dig) {
    DefineGems();
    SceneObject& root = dig.scene.Add("Gems");
    root.AddComponent<game::GemstoneManager>();

    auto& discovery = root.AddComponent<game::GemDiscoveryHandler>();
    discovery.isDiscoveringInvoker = flags::AddInvoker(root, "gem_in_flight");
    discovery.hasDiscoveredInvoker = flags::AddInvoker(root, "gem_found");
    // There is no way back to the first prison.
    discovery.scenePairs = {{"dig2", "dig"}};

    // A sphere of radius 3 around a point 0.9 up the player, carried along as his child.
    SceneObject& sight = dig.player->GetObject().AddChild("GemSight", {0, 0.9f, 0});
    sight.SetLayer(layers::kSensor);
    sight.AddComponent<engine::Rigidbody>().isKinematic = true;
    auto& reach = sight.AddComponent<engine::SphereCollider>();
    reach.SetTrigger(true);
    reach.SetRadius(3);
    // Zones and pickups are left out, so this wide trigger does not react to them from afar.
    reach.SetExcludedLayers(engine::LayerMask::Of({layers::kZone, layers::kPickup}));
    sight.AddComponent<game::GemstoneShowHandler>();
}

void AddFindScreens(DigLevel& dig) {
    AddGemButton(*dig.features, dig.scene.Add("GemFlight"));

    game::PowerUpPopup& offer = AddPowerUpPopup(kit::ScreenCanvas(dig.scene.Add("OfferCanvas"), sorting::kOffers));
    AddGemPanel(kit::ScreenCanvas(dig.scene.Add("FindsCanvas"), sorting::kPopups));

    // The offer takes the place of the dig controls.
    game::MiningCanvasController& controls = *dig.controller->miningCanvasController;
    offer.onWillShow.AddAuthored(&controls, [&controls] { controls.ShowOnPowerPopup(false); });
    // A finger may still be holding the dig button when the offer comes up, so the hold is dropped
    // then.
    offer.onWillShow.AddAuthored(&*dig.digButton, &game::ClickerButton::ResetHold);
    // The controls come back on onDidHide, after the offer has gone, not when it starts to close.
    offer.onDidHide.AddAuthored(&controls, [&controls] { controls.ShowOnPowerPopup(true); });
    dig.controller->upgradePopup = offer;
}

}  // namespace content
