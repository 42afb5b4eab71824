#include "presentation/widgets/lockable_image.h"

#include "engine/world/scene_object.h"

namespace game {

void LockableImage::KeepUnlockedSprite() {
    if (!unlockedImage) unlockedImage = GetSprite();
}

void LockableImage::SetLockedState(bool state) {
    _isLocked = state;
    if (changeSprite) {
        KeepUnlockedSprite();  // It may be locked on a panel that has never been shown.
        SetSprite(state ? lockedImage : unlockedImage);
    } else if (changeObject) {
        lockedObject->SetActive(state);
        SetEnabled(!state);
    }
}

}  // namespace game
