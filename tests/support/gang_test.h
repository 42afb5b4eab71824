#pragma once

#include <utility>
#include <vector>

#include "content/art/ui_kit.h"
#include "content/quests/quest_lists.h"
#include "content/scenes/level_data.h"
#include "content/templates/gang.h"
#include "foundation/levels/level_references.h"
#include "foundation/saving/persist_manager.h"
#include "prison/gang/gang_references.h"
#include "quests/core/quest_controller.h"

namespace support {

/// A room of `Base` where the gang works: the player with two follow points for its members, the prison's quests, and
/// the gang manager once members are chosen.
template <class Base>
class GangTest : public Base {
protected:
    /// The player stands still at `playerAt`, with a follow point on either side of him.
    engine::SceneObject& AddPlayerAndQuests(engine::Vector3 playerAt) {
        this->Build("LevelData", content::AddLevelData);
        engine::SceneObject& player = engine::SceneObject::Create("Player");
        player.GetTransform().SetPosition(playerAt);
        game::LevelReferences::Instance()->playerTransform = player.GetTransform();
        this->Build("GangReferences", [&player](engine::SceneObject& root) {
            auto& manager = root.AddComponent<game::GangLevelReferenceManager>();
            for (const float side : {-1.0f, 1.0f}) {
                engine::SceneObject& follower = player.AddChild("Follower");
                auto& points = follower.AddComponent<game::GangMovePoints>();
                points.transforms = {follower.AddChild("Point", {side, 0, -1}).GetTransform()};
                manager.refs.emplace_back(follower.AddComponent<game::GangReference>())->points = points;
            }
        });
        this->template Spawn<game::QuestController>(
            [](game::QuestController& controller) { controller.dig1 = controller.dig2 = content::QuestList("dig"); });
        return player;
    }

    /// Every member won, these chosen in this order, and the gang manager that brings them.
    void ChooseGang(std::vector<int> members) {
        game::PersistManager& persist = *game::PersistManager::Instance();
        persist.PrisonLevelData().clearedRooms = {1, 2, 3, 4};
        persist.SetSelectedGangMemberId(std::move(members));
        this->Build("Gang", [](engine::SceneObject& root) {
            content::AddGangManager(root, content::kit::ScreenCanvas(root.AddChild("Popups")));
        });
    }
};

}  // namespace support
