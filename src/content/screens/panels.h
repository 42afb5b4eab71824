#pragma once

#include "content/art/ui_kit.h"
#include "presentation/ui/animated_button.h"
#include "presentation/ui/automatic_panel_handler.h"
#include "presentation/ui/fade_panel.h"
#include "presentation/ui/popup.h"
#include "presentation/ui/slide_tab.h"
#include "presentation/ui/toggles.h"

/// Pieces of the kit with their game component wired. Panels start hidden; name a subclass to get that instead.
///
///     auto map = panels::Popup<game::MapSelector>(canvas, "Map", "Tunnels", {460, 620});
///     map->invokeCriticalPanel = true;
///     kit::Paragraph(map.body, "Hint", "Pick a cell", 400);
namespace content::panels {

/// Put the panel's contents on `body`; place and size the panel by the widget itself, which fills its parent.
struct BodyParts {
    kit::Widget<engine::UiRect> body;
};

// These wire a component that is already on its object.
void Wire(game::Popup& popup, const kit::PopupParts& parts);
BodyParts Wire(game::FadePanel& panel);
BodyParts Wire(game::SlideTab& tab, engine::Vector2 away);
/// Covers a popup's content while it shrinks away, so that it cannot be paid twice. Wire does this.
void Shield(game::Popup& popup);

/// Its close button hides it, and it takes no taps on its way out. For a popup that must be answered, hide `close`.
template <class T = game::Popup>
kit::Widget<T, kit::PopupParts> Popup(kit::Node parent, std::string name, std::string title,
                                      engine::Vector2 size = {460, 560}, engine::Color color = palette::kBlue) {
    const auto window = kit::Popup(parent, std::move(name), std::move(title), size, color);
    T& popup = window.Add<T>();
    Wire(popup, window);
    return {popup, window};
}

template <class T = game::FadePanel>
kit::Widget<T, BodyParts> FadePanel(kit::Node parent, std::string name) {
    T& panel = kit::Group(parent, std::move(name)).Add<T>();
    return {panel, Wire(panel)};
}

/// It hides `away` from its place: {0, -300} comes up from below.
template <class T = game::SlideTab>
kit::Widget<T, BodyParts> SlideTab(kit::Node parent, std::string name, engine::Vector2 away) {
    T& tab = kit::Group(parent, std::move(name)).Add<T>();
    return {tab, Wire(tab, away)};
}

/// A line of text on a pill, which ShowAndHide fades in for a while.
kit::Widget<game::AutomaticPanelHandler, kit::Captioned> Hint(kit::Node parent, std::string name, std::string text,
                                                              engine::Vector2 size = {320, 48});

/// Plays a sound whenever the panel begins to show.
void ShowSound(game::ToggleablePanel& panel, std::string soundId = "popup");
/// Shows the panel whenever its object is enabled, as the remote configuration says for this id.
void ShowDelayed(game::ToggleablePanel& panel, std::string id);

/// The two looks of a kit switch.
game::ObjectToggle SwitchToggle(const kit::SwitchParts& looks);
/// Two colours for a kit button.
game::ToggleStarterPack ButtonColors(engine::Button& button, engine::Color on = palette::kGreen,
                                     engine::Color off = palette::kGrey);
/// Makes a button sink while it is held and go grey while it is disabled. Not for one that a row, column or grid
/// places.
game::AnimatedButton& Sinking(engine::Button& button);

}  // namespace content::panels
