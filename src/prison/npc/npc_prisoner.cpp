/*
 * Sets up background prisoners, each playing a clip from a random point with the accessory to
 * match, and moves items to a higher parent when they are created.
 */
#include "prison/npc/npc_prisoner.h"

#include "engine/animation/animator.h"
#include "engine/engine.h"
#include "idle/appearance/appearance_attribute_group.h"
#include "idle/appearance/character_customization.h"
#include "prison/characters/accessory.h"

namespace game {

void NpcPrisoner::OnStart() {
    appearanceAttributeGroup->GetCustomCustomization(*GetComponentInChildren<CharacterCustomization>());
    PlayIdleAnimation();
}

void NpcPrisoner::PlayIdleAnimation() {
    // One time serves both animators, which keeps man and prop in step.
    const float time = engine::Random::Range(0.0f, 1.0f);
    if (animationObject) animationObject->Play(clipToPlayObject->Name(), 0, time);
    animator->Play(clipToPlay->Name(), 0, time);
    // A start inside the range has missed the moment of picking up. With thresholds 0.2 and 0.6, a
    // start at 0.5 shows the accessory at once; one at 0.6 does not.
    if (eventStartThreshold <= time && time < eventEndThreshold) GetAccessory();
}

void NpcPrisoner::GetAccessory() { accessory->SetModelState(true); }
void NpcPrisoner::DropAccessory() { accessory->SetModelState(false); }

bool NpcPrisoner::OnMessage(std::string_view name, const std::string&) {
    if (name == "GetAccessory") {
        GetAccessory();
    } else if (name == "DropAccessory") {
        DropAccessory();
    } else {
        return false;
    }
    return true;
}

void ItemParentHandler::OnCreate() {
    engine::Transform& self = GetTransform();
    engine::Ref<engine::Transform> parent = self.Parent();
    // Index 1 keeps the direct parent and 3 climbs two levels above it. The climb stops early at
    // the root.
    for (int level = 1; level < parentIndex && parent && parent->Parent(); ++level) parent = parent->Parent();

    self.SetParent(parent);
    // Comes after the change of parent, since the position is relative to the new one.
    if (setLocalPosition) self.SetLocalPosition(localPos);
}

}  // namespace game
