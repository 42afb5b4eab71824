/*
 * Switches an object on and off with an event for each, and links a panel to those directly above
 * and below it.
 */
#include "presentation/ui/panel.h"

#include "engine/world/scene_object.h"

namespace game {

void Panel::OnStart() {
    children.clear();
    for (const engine::Transform* child : GetTransform().Children()) {
        if (const auto childPanel = child->GetComponent<Panel>()) children.push_back(childPanel);
    }
    const auto above = GetObject().Parent();
    parent = above ? above->GetComponent<Panel>() : nullptr;
}

void Panel::Display() {
    GetObject().SetActive(true);
    onDisplay.Raise();
}

void Panel::Hide() {
    // Raised before switching off, so listeners run while the object is still on.
    onHide.Raise();
    GetObject().SetActive(false);
}

}  // namespace game
