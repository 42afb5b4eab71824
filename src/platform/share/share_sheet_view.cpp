#include "platform/share/share_sheet_view.h"

#include <utility>

#include "engine/world/scene_object.h"

namespace platform {

ShareSheetView& ShareSheetView::Show(ShareContent content) {
    engine::SceneObject& object = engine::SceneObject::Create("ShareSheet", false);
    auto& sheet = object.AddComponent<ShareSheetView>(std::move(content));
    if (buildView) buildView(sheet);
    object.SurviveLoads();
    object.SetActive(true);
    return sheet;
}

void ShareSheetView::Answer(bool isShared) {
    if (std::exchange(_isAnswered, true)) return;  // A second tap in the frame of the first.
    engine::Destroy(GetObject());
    onAnswered.Raise(isShared);
}

void ShareSheetView::OnDestroy() {
    if (std::exchange(_isAnswered, true)) return;
    onAnswered.Raise(false);
}

}  // namespace platform
