#pragma once

#include <memory>
#include <vector>

#include "engine/world/component.h"

namespace engine {
class AnimationClip;
}

namespace game {

class AppearanceAttributeHandler;
class CharacterCustomization;

/// One of the crowd around the slap ring. It dresses itself from its handler and cheers on for as long as it exists,
/// each fan at a speed of its own so that the crowd never moves in step.
class SlapFan : public engine::Component {
public:
    using Clip = std::shared_ptr<const engine::AnimationClip>;

    // Authored.
    std::vector<Clip> clips;
    engine::Ref<AppearanceAttributeHandler> appearanceAttributeHandler;

    /// Cross-fades to the clip, and starts another at random when it is over.
    void StartTask(Clip clip);
    float AnimationSpeed() const { return _animationSpeed; }
    engine::Ref<CharacterCustomization> Customization() const { return _customization; }

private:
    void OnStart() override;
    engine::Routine ClipRoutine(Clip clip);
    Clip RandomClip() const;

    engine::Ref<CharacterCustomization> _customization;
    float _animationSpeed = 1;
};

}  // namespace game
