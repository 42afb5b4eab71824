#pragma once

#include "engine/ui/image.h"

namespace game {

/// An image with a locked look: another sprite, or else an object that takes its place.
class LockableImage : public engine::Image {
public:
    // Authored.
    bool changeSprite = false;
    bool changeObject = false;
    std::shared_ptr<engine::Sprite> lockedImage;
    /// Unless it is set, the sprite that the image starts with.
    std::shared_ptr<engine::Sprite> unlockedImage;
    engine::Ref<engine::SceneObject> lockedObject;

    bool IsLocked() const { return _isLocked; }
    void SetLockedState(bool state);
    void ToggleState() { SetLockedState(!_isLocked); }

private:
    void OnCreate() override { KeepUnlockedSprite(); }
    void KeepUnlockedSprite();

    bool _isLocked = false;
};

}  // namespace game
