/*
 * Applies the remote design switch to authored buttons by changing or destroying parts in place,
 * so a later change of the switch does not undo it.
 */
#include "presentation/buttons/button_designs.h"

#include "engine/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "presentation/buttons/remote_button_data.h"

namespace game {
namespace {

void DestroyAll(const std::vector<engine::Ref<engine::SceneObject>>& objects) {
    for (const auto& object : objects) {
        if (object) engine::Destroy(*object);
    }
}

}  // namespace

void ButtonNewSpriteHandler::LoadSprite(engine::Button& button) const {
    // Without a target image the button keeps its old look and all its parts.
    if (!UIDesignData::IsNewButtonDesignEnabled() || !targetImage) return;

    button.pressedScale = 1;  // A press then only tints it.
    targetImage->SetSprite(sprite);
    DestroyAll(destroyObjects);
}

void ButtonNewLayoutHandler::OnStart() {
    if (!UIDesignData::IsNewButtonDesignEnabled()) return DestroyAll(destroyObjects);
    for (const auto& transform : scaleTransforms) transform->SetLocalScale(engine::kOne * targetScale);
}

void ButtonNewLayoutOffsetAdder::OnStart() {
    if (!UIDesignData::IsNewButtonDesignEnabled()) return;
    // Added to the authored position: with shiftY at 50, a local height of 120 becomes 170.
    GetTransform().SetLocalPosition(GetTransform().LocalPosition() + engine::kUp * shiftY);
}

}  // namespace game
