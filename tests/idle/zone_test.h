/*
 * Gives zone tests a character without any brain and the moves to play with it: create it away
 * from the zones, stand it in one, let it stir there, and take it out again.
 */
#pragma once

#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "idle/characters/character.h"
#include "support/storage_test.h"

/// For tests in which a bare character is put into zones.
class ZoneTest : public support::StorageTest {
protected:
    game::Character& Visitor(game::CharacterType type = game::CharacterType::Player) {
        return Place(
            kAway, [type](engine::SceneObject & object) -> auto& {
                object.SetLayer(content::layers::kNpc);
                object.AddComponent<engine::CapsuleCollider>().SetRadius(0.3f);
                // Kinematic, so that physics neither drops nor pushes it and it stays where the
                // test puts it.
                object.AddComponent<engine::Rigidbody>().isKinematic = true;
                auto& character = object.AddComponent<game::Character>();
                character.characterType = type;
                return character;
            });
    }

    void Stand(game::Character& character, const engine::Component& zone, float seconds) {
        Move(character, zone.GetTransform().Position());
        // Set after the move, so the character counts as standing still only once it is inside the
        // zone.
        character.SetCharacterInputStop(true);
        RunFor(seconds);
    }

    /// Moves for a moment without going anywhere.
    void Fidget(game::Character& character) {
        character.SetCharacterInputStop(false);
        Step(3);
        character.SetCharacterInputStop(true);
    }

    void Leave(game::Character& character) {
        Move(character, kAway);
        // A few frames for the zone to notice that the character has gone.
        Step(3);
    }
};
