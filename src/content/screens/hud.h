#pragma once

#include "content/art/ui_kit.h"

namespace game {
class EditorPanel;
}

namespace content {

/// Where the resident features hang their own buttons and panels while the resident scene is built.
struct Hud {
    /// Fills the screen, and appears with the player.
    kit::Node screen;
    /// The column of feature buttons down the right-hand edge, which goes on at the left-hand edge when it is full.
    kit::Node features;
    /// The canvas for popups, above the rest.
    kit::Node popups;
    /// A row at the foot of the settings.
    kit::Node settingsFooter;
    /// The developers' panel, and the list in it that AddDeveloperTools fills.
    engine::Ref<game::EditorPanel> developerPanel;
    engine::Ref<engine::Transform> developerTools;
};

/// The main canvas with the menu manager: currencies, level, settings and flying currency. It needs the economy.
Hud BuildHud(engine::SceneObject& root);

}  // namespace content
