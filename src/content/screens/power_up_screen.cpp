/*
 * Builds the popup that offers one boost out of a fixed table, with a card for each entry. The
 * root object stays active and carries the popup component, its invoker and the upgrade listeners,
 * while the window under it starts hidden. Each card holds a PowerPopupGroup that joins an offer's
 * id, stat, amount label and ad button, and the popup collects these groups in the order of the
 * table.
 */
#include "content/screens/power_up_screen.h"

#include "content/economy/upgrades.h"
#include "content/flags.h"
#include "content/screens/buttons.h"
#include "content/templates/effects.h"
#include "idle/upgrades/upgrade_listener.h"

namespace content {
namespace {

using namespace palette;
using game::CharacterUpgradeType;
namespace align = kit::align;

// One row of the table. `name` is used for scene objects and for the ad button, `title` and `icon`
// are what the player sees, and `upgrade` is the id whose purchases the group's listener follows.
// `upgrade` and `stat` must speak of the same ability.
struct Offer {
    const char* id;
    const char* name;
    const char* title;
    const char* icon;
    const char* upgrade;
    CharacterUpgradeType stat;
};

constexpr Offer kOffers[] = {
    {"speed", "BoostSpeed", "Dig speed", "pickaxe", "player_mine_speed", CharacterUpgradeType::MineSpeed},
    {"stamina", "BoostStamina", "Stamina", "energy", "player_stamina", CharacterUpgradeType::Stamina},
    {"power", "BoostPower", "Power", "strength", "player_power", CharacterUpgradeType::Power},
};

/// The upgrade's listener goes on `keeper`, as it must hear of purchases while the offer is hidden.
game::PowerPopupGroup& AddOffer(kit::Node row, const Offer& offer, engine::SceneObject& keeper) {
    const auto card = kit::Card(row, std::string(offer.name) + "Offer").Size(148, 164);
    kit::PlainText(card, "Title", offer.title).At(align::kTop, {0, -kit::kTight});
    kit::Icon(kit::Well(card, "Well").At(align::kTop, {0, -32}).Size(124, 50), offer.icon, 42).At(align::kCenter);
    auto& group = card.Add<game::PowerPopupGroup>();
    group.eventId = offer.id;
    group.boostType = offer.stat;
    group.upgradeListener = upgrades::AddListener(keeper, offer.upgrade);
    // The label starts empty and is handed to the group, since the amount is not known while the
    // card is built.
    group.amount = kit::Text(card, "Amount", "", kit::kBody).At(align::kTop, {0, -83}).Width(132).Tint(kYellow);
    group.rewardAdButton = buttons::RewardAd(card, offer.name, "Free").At(align::kBottom, {0, 6}).Size(128, 46);
    return group;
}

}  // namespace

game::PowerUpPopup& AddPowerUpPopup(kit::Node canvas) {
    const auto root = kit::Group(canvas, "PowerUps");
    // Low and flat, under the player's feet as the mine's camera frames him, and over the strip of the banner.
    const auto window =
        kit::Panel(root, "Window").At(align::kBottom, {0, 86}).Size(496, 300).Pivot(align::kCenter).Hidden();
    kit::Text(window, "Title", "Power up!", kit::kTitle).At(align::kTop, {0, -2}).Tint(kYellow);
    kit::PlainText(window, "Hint", "Pick a boost. It lasts until daybreak.", kit::kCaption).At(align::kTop, {0, -44});
    // The sound hangs on the window's being enabled, so it plays when the window is shown, without
    // a call from the popup.
    effects::OnEnable(window, {effects::Sound(window, "popup")});

    auto& popup = root.Add<game::PowerUpPopup>();
    popup.popupContent = window.Object().GetTransform();
    popup.invoker = flags::AddInvoker(root.Object(), "power_up_offer");
    popup.closeButton =
        kit::TextButton(window, "SkipBoost", "No thanks", kBlue).At(align::kBottom, {0, 10}).Size(200, 50);

    // Three cards of 148 take 444 of the window's 496, which leaves 52 for the gaps and both
    // margins. A fourth card would not fit at this size.
    const auto row = kit::Row(window, "Offers").At(align::kTop, {0, -70});
    for (const Offer& offer : kOffers) popup.powerPopupGroups.emplace_back(AddOffer(row, offer, root.Object()));
    return popup;
}

}  // namespace content
