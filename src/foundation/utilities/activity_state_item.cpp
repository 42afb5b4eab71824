/*
 * Tells whether something shows, from a canvas group's alpha or an object's active flags.
 */
#include "foundation/utilities/activity_state_item.h"

#include "engine/ui/ui_component.h"
#include "engine/world/scene_object.h"

namespace game {

// An alpha of 0.01 or less counts as hidden, so the tail of a fade-out does too.
bool CanvasGroupActivityItem::IsActive() const { return canvasGroup->Alpha() > 0.01f; }
bool ObjectActivityItem::IsActive() const { return GetObject().ActiveSelf(); }
bool ObjectActivityHierarchyItem::IsActive() const { return GetObject().ActiveInHierarchy(); }

}  // namespace game
