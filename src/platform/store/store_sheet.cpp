#include "platform/store/store_sheet.h"

#include "engine/world/scene_object.h"

namespace platform {

StoreSheet& StoreSheet::Show(StoreSheetContent content) {
    engine::SceneObject& object = engine::SceneObject::Create("StoreSheet", false);
    auto& sheet = object.AddComponent<StoreSheet>(std::move(content));
    if (buildView) buildView(sheet);
    object.SurviveLoads();
    object.SetActive(true);
    return sheet;
}

void StoreSheet::Answer(bool isBought) {
    if (GetObject().IsBeingDestroyed()) return;  // A second tap in the frame of the first.
    engine::Destroy(GetObject());
    onAnswered.Raise(isBought);
}

}  // namespace platform
