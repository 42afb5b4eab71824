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
    const auto card = kit::Card(row, std::string(offer.name) + "Offer").Size(148, 232);
    kit::PlainText(card, "Title", offer.title).At(align::kTop, {0, -kit::kSmall});
    kit::Icon(kit::Well(card, "Well").At(align::kTop, {0, -42}).Size(124, 84), offer.icon, 68)
        .At(align::kCenter, {0, 4});

    auto& group = card.Add<game::PowerPopupGroup>();
    group.eventId = offer.id;
    group.boostType = offer.stat;
    group.upgradeListener = upgrades::AddListener(keeper, offer.upgrade);
    group.amount = kit::Text(card, "Amount", "").At(align::kTop, {0, -114}).Width(132).Tint(kYellow);
    group.rewardAdButton = buttons::RewardAd(card, offer.name, "Free").At(align::kBottom, {0, 14}).Size(128, 60);
    return group;
}

}  // namespace

game::PowerUpPopup& AddPowerUpPopup(kit::Node canvas) {
    const auto root = kit::Group(canvas, "PowerUps");
    const auto window =
        kit::Panel(root, "Window").At(align::kBottom, {0, 96}).Size(496, 388).Pivot(align::kCenter).Hidden();
    kit::Text(window, "Title", "Power up!", kit::kTitle).At(align::kTop, {0, 20}).Tint(kYellow);
    kit::PlainText(window, "Hint", "Pick a boost. It lasts until daybreak.", kit::kCaption).At(align::kTop, {0, -32});
    effects::OnEnable(window, {effects::Sound(window, "popup")});

    auto& popup = root.Add<game::PowerUpPopup>();
    popup.popupContent = window.Object().GetTransform();
    popup.invoker = flags::AddInvoker(root.Object(), "power_up_offer");
    popup.closeButton =
        kit::TextButton(window, "SkipBoost", "No thanks", kBlue).At(align::kBottom, {0, 22}).Size(200, 56);

    const auto row = kit::Row(window, "Offers").At(align::kTop, {0, -66});
    for (const Offer& offer : kOffers) popup.powerPopupGroups.emplace_back(AddOffer(row, offer, root.Object()));
    return popup;
}

}  // namespace content
