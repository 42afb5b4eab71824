/*
 * Connects the kit's plain windows, groups and buttons to the game components that show, hide and
 * animate them. The Wire overloads split a panel into an outer object, which keeps the component,
 * and an inner part that is switched or moved; the templates in the header call them right after
 * adding the component. The remaining helpers add one behaviour each to a panel or button that
 * already exists.
 */
#include "content/screens/panels.h"

#include "content/templates/effects.h"
#include "engine/render/material.h"
#include "presentation/panels/delayed_panel_shower.h"
#include "presentation/panels/panel_show_sound_effect.h"

namespace content::panels {

void Wire(game::Popup& popup, const kit::PopupParts& parts) {
    popup.popupContent = parts.content;
    popup.overlay = parts.overlay;
    popup.closeButton = parts.close;
    popup.showAlpha = parts.overlay->Alpha();
    popup.showDuration = 0.3f;
    popup.hideDuration = 0.2f;
    // Must follow the lines above, since Shield reads popupContent.
    Shield(popup);
}

void Shield(game::Popup& popup) {
    // A popup's `panel` goes as the hide begins, which raises the shield.
    const auto shield = kit::TouchArea(*popup.popupContent, "Shield").Stretch(-kit::kGap);
    const auto open = kit::Group(popup, "Open");
    // The second list is switched off while `open` is active, so the shield is down for as long as
    // the popup can be used.
    effects::WhileActive(open, {effects::Activate(open, {}, {shield})});
    popup.panel = open;
}

BodyParts Wire(game::FadePanel& panel) {
    const auto body = kit::Group(panel, "Body");
    // The body is what gets switched, so the component's own object stays active and can show it
    // again.
    panel.panel = body;
    panel.canvasGroup = body.Add<engine::CanvasGroup>();
    panel.SetDurations(0.2f);
    return {body};
}

BodyParts Wire(game::SlideTab& tab, engine::Vector2 away) {
    // The frame's pivot is its middle wherever the tab is placed, so the body's local and anchored positions agree.
    const auto frame = kit::Group(tab, "Frame");
    const auto body = kit::Group(frame, "Body");
    tab.panel = frame;
    tab.content = body;
    tab.dynamicHidePosition = true;
    // The sign is turned round: an `away` of {0, -300} is stored as {0, 300}.
    tab.hidePosition = -away;
    return {body};
}

kit::Widget<game::AutomaticPanelHandler, kit::Captioned> Hint(kit::Node parent, std::string name, std::string text,
                                                              engine::Vector2 size) {
    const auto panel = FadePanel(parent, std::move(name)).At(kit::align::kCenter).Size(size.x, size.y);
    const auto pill = kit::Pill(panel.body, "Pill").Stretch();
    auto& handler = panel.Add<game::AutomaticPanelHandler>();
    // The handler shares the fade panel's object and drives it, so the caller gets the handler and
    // the label, not the panel.
    handler.panel = panel;
    return {handler, {kit::Text(pill, "Label", std::move(text), kit::kBody).Stretch({kit::kGap, kit::kGap, 0, 0})}};
}

void ShowSound(game::ToggleablePanel& panel, std::string soundId) {
    auto& effect = panel.GetObject().AddComponent<game::PanelShowSoundEffect>();
    effect.panel = panel;
    effect.soundId = std::move(soundId);
}

void ShowDelayed(game::ToggleablePanel& panel, std::string id) {
    auto& shower = panel.GetObject().AddComponent<game::DelayedPanelShower>();
    shower.panel = panel;
    shower.id = std::move(id);
}

// The first list holds what shows when on, the second what shows when off; swapping them inverts
// the switch.
game::ObjectToggle SwitchToggle(const kit::SwitchParts& looks) { return {{looks.on.Object()}, {looks.off.Object()}}; }

game::ToggleStarterPack ButtonColors(engine::Button& button, engine::Color on, engine::Color off) {
    game::ToggleStarterPack look;
    look.imageToggles.emplace_back(button.GetImage(), shapes::Button(on), shapes::Button(off));
    return look;
}

game::AnimatedButton& Sinking(engine::Button& button) {
    // A pressed scale of 1 turns off the button's own shrinking, which would otherwise mix with
    // the sinking.
    button.pressedScale = 1;
    auto& animated = button.GetObject().AddComponent<game::AnimatedButton>();
    animated.clickDownButtonPos = kit::kTight;
    // Each button gets a grey material of its own, so changing one later leaves the others alone.
    animated.disabledMaterial = engine::MakeUnlitMaterial();
    animated.disabledMaterial->grey = true;
    return animated;
}

}  // namespace content::panels
