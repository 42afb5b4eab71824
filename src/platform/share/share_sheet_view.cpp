/*
 * Shows a share sheet and gives it a single answer, from a button or from its destruction,
 * whichever comes first.
 */
#include "platform/share/share_sheet_view.h"

#include <utility>

#include "engine/world/scene_object.h"
#include "platform/core/built_view.h"

namespace platform {

ShareSheetView& ShareSheetView::Show(ShareContent content) {
    auto& sheet = CreateBuiltView<ShareSheetView>("ShareSheet", std::move(content));
    sheet.GetObject().SetActive(true);
    return sheet;
}

void ShareSheetView::Answer(bool isShared) {
    // Set before Destroy, so that OnDestroy finds the sheet answered and does not raise a cancel
    // as well.
    if (std::exchange(_isAnswered, true)) return;  // A second tap in the frame of the first.
    engine::Destroy(GetObject());
    onAnswered.Raise(isShared);
}

void ShareSheetView::OnDestroy() {
    if (std::exchange(_isAnswered, true)) return;
    onAnswered.Raise(false);
}

}  // namespace platform
