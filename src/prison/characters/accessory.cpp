/*
 * Swaps the two models of a held item and aims a flashlight at the player. Action takes the target
 * or restores the angles saved at enabling, and OnFrame does the aiming.
 */
#include "prison/characters/accessory.h"

#include "engine/engine.h"
#include "foundation/levels/level_references.h"

namespace game {

void Accessory::SetModelState(bool state) {
    actualModel->SetActive(state);
    fakeModel->SetActive(!state);
}

void Flashlight::OnEnable() { _rotation = light->LocalEulerAngles(); }

void Flashlight::Action(bool state) {
    _isActive = state;
    if (state) {
        _target = LevelReferences::Instance()->playerTransform;
    } else {
        // The target stays set; _isActive alone keeps OnFrame from aiming again.
        light->SetLocalEulerAngles(_rotation);
    }
}

void Flashlight::OnFrame() {
    if (_isActive && _target) light->LookAt(_target->Position() + engine::kUp);
}

}  // namespace game
