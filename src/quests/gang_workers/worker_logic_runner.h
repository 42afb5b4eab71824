#pragma once

#include "engine/world/component.h"

namespace game {

class AnimatorMagnitudeSetterUpdated;
class AppearanceAttributeGroup;
class CharacterCustomization;
class StackActionHelper;
class WorkerLogicHandler;

/// Runs a room's storage routing on a plain character that is no gang member.
class WorkerLogicRunner : public engine::Component {
public:
    // Authored.
    engine::Ref<WorkerLogicHandler> logicHandler;
    engine::Ref<AppearanceAttributeGroup> appearance;
    engine::Ref<AnimatorMagnitudeSetterUpdated> magnitudeSetter;
    engine::Ref<StackActionHelper> stackActionHelper;

    engine::Ref<game::CharacterCustomization> Model() const { return _characterCustomization; }

private:
    void OnCreate() override;
    void OnAfterFrame() override;

    engine::Ref<game::CharacterCustomization> _characterCustomization;
};

}  // namespace game
