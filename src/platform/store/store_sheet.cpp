#include "platform/store/store_sheet.h"

#include "engine/world/scene_object.h"
#include "platform/core/built_view.h"

namespace platform {

StoreSheet& StoreSheet::Show(StoreSheetContent content) {
    auto& sheet = CreateBuiltView<StoreSheet>("StoreSheet", std::move(content));
    sheet.GetObject().SetActive(true);
    return sheet;
}

void StoreSheet::Answer(bool isBought) {
    if (GetObject().IsBeingDestroyed()) return;  // A second tap in the frame of the first.
    engine::Destroy(GetObject());
    onAnswered.Raise(isBought);
}

}  // namespace platform
