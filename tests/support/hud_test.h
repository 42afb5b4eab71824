#pragma once

#include "content/flags.h"
#include "content/screens/hud.h"
#include "foundation/managers/menu_manager.h"
#include "foundation/pooling/object_pools.h"
#include "foundation/states/game_state_manager.h"
#include "support/economy_test.h"
#include "support/ui_test.h"

namespace support {

/// The economy with the shipped main interface on screen.
class HudTest : public EconomyTest, public UiTest {
protected:
    HudTest() {
        Spawn<game::ObjectPools>();
        Spawn<game::GameStateManager>([](auto& manager) { manager.dataContainer = content::flags::Container(); });
        engine::SceneObject& hud = Build("Hud", content::BuildHud);
        hud.GetComponent<game::MenuManager>()->SetGameUICanvasGroup(1, true);
        Step(2);
    }

    static game::MenuManager& Menu() { return *game::MenuManager::Instance(); }

    /// An active object; the test ends if there is none.
    static engine::SceneObject& Named(std::string_view name) { return *engine::SceneObject::Find(name); }

    /// Builds a further canvas, lays it out, and gives the component that `author(canvas)` returns a widget of.
    template <class Author>
    auto& Show(Author author) {
        decltype(&*author(std::declval<content::kit::Node>())) main = nullptr;
        Build("Screen", [&](engine::SceneObject& root) { main = &*author(content::kit::ScreenCanvas(root)); });
        Step(2);
        return *main;
    }
};

}  // namespace support
