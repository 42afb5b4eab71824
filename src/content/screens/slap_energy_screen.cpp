#include "content/screens/slap_energy_screen.h"

#include "content/flags.h"
#include "content/screens/buttons.h"
#include "content/screens/hud.h"
#include "content/screens/panels.h"
#include "content/screens/shop_cards.h"
#include "content/shop/products.h"
#include "foundation/bars/fill_bar_controller.h"
#include "foundation/states/remote_game_state_listener.h"
#include "minigames/slap/slap_energy.h"
#include "presentation/effects/activity_effect.h"
#include "shop/products/iap_shop_product.h"

namespace content {
namespace {

namespace align = kit::align;
using flags::Held;

/// As tall as the ring's lose panel, which holds the same claims.
constexpr engine::Vector2 kPanelSize{460, 800};
constexpr engine::Vector2 kClaimSize{200, 68};

/// The button's own conditions, which the remote "button_show_state" replaces when it has any. The container that
/// refreshes the button reads only the local listener, so one listener serves as both.
game::BaseButtonRefs& ShowConditions(engine::SceneObject& cell) {
    auto& listener = cell.AddComponent<game::RemoteGameStateListener>();
    listener.activityHandlers.push_back(
        flags::AllOf({Held("level_ready"), Held("level_dig"), Held("day"), Held("dig_tutorial_done")}));
    auto& refs = cell.AddComponent<game::BaseButtonRefs>();
    refs.reference = cell;
    refs.gameStateListener = listener;
    refs.gameStateListenerRemote = listener;
    return refs;
}

/// On an object of its own: it removes itself while the slap fights are off.
kit::Widget<game::SlapEnergyTimer> AddTimer(kit::Node parent, std::string name, float size) {
    const auto holder = kit::Group(parent, std::move(name)).Size(200, size + 8);
    auto& timer = holder.Add<game::SlapEnergyTimer>();
    timer.timerText = kit::Text(holder, "Time", "00:00:00", size);
    return {timer};
}

void AddHudButton(const Hud& hud) {
    const auto look = buttons::Feature<game::SlapEnergyButton>(hud.features, "SlapButton", "slap_energy", "slap",
                                                               "Slap", palette::kRed);
    look->refs = ShowConditions(look.Object());
    // The cell grows to hold the wait on a tag under the caption, which hides with the rest of the cell.
    look.Size(80, buttons::kFeatureHeight + 28);
    const auto tag = kit::Pill(look, "SlapButtonTimer").Size(86, 26).At(align::kBottom, {0, 0});
    auto& timer = tag.Add<game::SlapEnergyTimer>();
    timer.timerText = kit::Text(tag, "Time", "00:00:00", 17).Stretch(kit::kTight);
    // While a fight is free the tag says so, as the panel's ready button does, rather than show a wait at zero.
    const auto free = kit::Text(tag, "Free", "FIGHT!", 17).Tint(palette::kYellow).Stretch(kit::kTight).Hidden();
    auto& ready = tag.Add<game::ActivityEffect>();
    ready.objectToggle = {{free.Object()}, {timer.timerText->GetObject()}};
    timer.readyActivity = ready;

    const auto container = kit::Group(hud.screen, "SlapButtons");
    container.Add<game::BaseButtonContainer>().iapShopButtons = {*look};
}

/// While the pass runs an entry is always free, so its time left stands where the wait would be, outside the claims.
void AddPassRunning(kit::Node body, game::SlapUIUtilsContainer& utils) {
    const auto running = kit::Column(body, "PassRunning", kit::kTight).At(align::kTop, {0, -16});
    kit::PlainText(running, "PassRunningCaption", "Free fights for");
    const auto pill = kit::Pill(running, "PassLeftPill").Size(200, 48);
    utils.iapEnergyDurationText = kit::Text(pill, "PassLeft", "00:00:00", kit::kBody);
    auto& passActivity = running.Add<game::ActivityEffect>();
    passActivity.objectToggle = {{running.Object()}, {}};
    utils.iapActivity = passActivity;
}

/// While an entry is free: what the fights are, and the way in.
engine::SceneObject& AddReady(kit::Node body) {
    const auto ready = kit::Group(body, "ReadyArea");
    kit::Icon(ready, "slap", 120).At(align::kCenter, {0, 130});
    kit::Paragraph(ready, "ReadyHint", "Slap your rival off his feet and climb the league!", 380)
        .At(align::kCenter, {0, 16});
    const auto button =
        kit::TextButton(ready, "SlapReady", "FIGHT!", palette::kGreen).Size(280, 96).At(align::kCenter, {0, -110});
    button.label->style.size = kit::kTitle;
    button.Object().AddComponent<game::SlapReadyButton>().button = *button;
    return ready.Object();
}

void AddPanel(const Hud& hud) {
    auto popup = panels::Popup(hud.popups, "SlapEnergy", "Slap fights", kPanelSize, palette::kRed);
    popup->invokeCriticalPanel = true;
    panels::ShowSound(*popup);
    auto& panel = popup.Object().AddComponent<game::SlapEnergyPanel>();
    panel.panel = *popup;

    const auto waiting = kit::Column(popup.body, "Waiting", kit::kSmall).At(align::kTop, {0, -16});
    kit::PlainText(waiting, "WaitCaption", "Next free fight in");
    game::SlapEnergyTimer& timer = *AddTimer(waiting, "SlapPanelTimer", kit::kTitle);
    const auto bar = kit::Bar(waiting, "WaitBar", palette::kOrange);
    auto& fill = bar.Add<game::FillBarController>();
    fill.fillImage = bar.fill;
    timer.fillBars = {fill};

    engine::SceneObject& ready = AddReady(popup.body);

    game::SlapUIUtilsContainer& claims = AddSlapClaims(popup.body);
    AddPassRunning(popup.body, claims);
    panel.utilsContainer = claims;

    // While an entry is free, the ready button stands where the wait and the claims would be.
    auto& readyActivity = ready.AddComponent<game::ActivityEffect>();
    readyActivity.objectToggle = {{ready}, {waiting.Object(), claims.GetObject()}};
    panel.readyActivity = readyActivity;
}

}  // namespace

game::SlapUIUtilsContainer& AddSlapClaims(kit::Node body) {
    const auto claims = kit::Column(body, "Claims", kit::kGap).At(align::kBottom, {0, 16});
    auto& utils = claims.Add<game::SlapUIUtilsContainer>();
    kit::PlainText(claims, "ClaimHint", "Get another fight now");
    utils.rewardAdButton = buttons::RewardAd(claims, "SlapAd", "Free", true).Size(kClaimSize.x, kClaimSize.y);
    utils.multipleCurrencyButton = buttons::Cost(claims, "SlapGems", {.caption = "Fight"}).Size(kClaimSize.x, 80);

    const auto pass = kit::Row(claims, "Pass", kit::kGap);
    utils.product = shop_cards::GridCard(pass, products::kSlapEnergy, "slap");
    utils.product->selfInit = true;
    const auto passText = kit::Column(pass, "PassText", kit::kTight);
    kit::PlainText(passText, "PassCaption", "Free fights for");
    utils.energyDurationText = kit::Text(passText, "PassDuration", "0m");
    return utils;
}

void AddSlapEnergy(const Hud& hud) {
    AddHudButton(hud);
    AddPanel(hud);
}

}  // namespace content
