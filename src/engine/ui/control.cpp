/*
 * A control is usable only while no enabled canvas group around it forbids it; disabled groups are
 * ignored.
 */
#include "engine/ui/control.h"

#include <algorithm>

namespace engine {

bool Control::IsUsable() const {
    const auto forbids = [](Ref<CanvasGroup> group) { return group->Enabled() && !group->Interactable(); };
    return _interactable && IsActiveAndEnabled() && std::ranges::none_of(GetComponentsInParent<CanvasGroup>(), forbids);
}

}  // namespace engine
