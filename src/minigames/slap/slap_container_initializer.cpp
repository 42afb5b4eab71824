/*
 * Swaps the ring's arena for a fresh copy of its template whenever a reset is raised. An energy
 * claim raises that same reset event, so both ways into a new match end in ResetContainer. The
 * handler of the copy then becomes the arena that the next reset replaces.
 */
#include "minigames/slap/slap_container_initializer.h"

#include "engine/core/log.h"
#include "engine/world/template.h"
#include "minigames/slap/slap_energy.h"
#include "minigames/slap/slap_fight_handler.h"
#include "minigames/slap/slap_match_end.h"

namespace game {

void SlapContainerInitializer::ResetContainer() {
    // Checked before the old arena is touched, so a missing template leaves the current one
    // standing.
    if (!arenaTemplate) {
        engine::Log::Error("The slap ring has no arena template to build a new match from");
        return;
    }
    engine::SceneObject* copy = nullptr;
    if (fightHandler) {
        // The new arena stands where the old one stood.
        const engine::Transform& old = fightHandler->GetTransform();
        // Position and rotation are copied out first, because the transform behind the reference
        // belongs to the arena about to be torn down.
        const engine::Vector3 position = old.Position();
        const engine::Quaternion rotation = old.Rotation();
        fightHandler->DestroyReferences();
        copy = &arenaTemplate->Instantiate(position, rotation, &GetTransform());
    } else {
        copy = &arenaTemplate->Instantiate(&GetTransform());
    }
    fightHandler = copy->GetComponent<SlapFightHandler>();
}

void SlapContainerInitializer::OnEnergyClaimed(const std::string& /*type*/) { InvokeResetCalled(); }

void SlapContainerInitializer::OnEnable() {
    OnResetCalled.Add(this, &SlapContainerInitializer::ResetContainer);
    // A fight bought in the ring, after a loss, is fought in a new arena.
    SlapUIUtilsContainer::OnEnergyClaimed.Add(this, &SlapContainerInitializer::OnEnergyClaimed);
}

void SlapContainerInitializer::OnDisable() {
    OnResetCalled.Remove(this, &SlapContainerInitializer::ResetContainer);
    SlapUIUtilsContainer::OnEnergyClaimed.RemoveAll(this);
}

void SlapContainerInitializer::OnStart() { SlapEventHandler::SendPrizeEvent("show"); }

}  // namespace game
