/*
 * Switches a panel with its object and links it at start to the panels directly above and below
 * it.
 */
#include "presentation/panels/panel.h"

#include "engine/world/scene_object.h"

namespace game {

void Panel::OnStart() {
    // Looks at direct children only: a panel below a plain object is not linked.
    for (const engine::Transform* child : GetTransform().Children()) {
        if (const auto panel = child->GetComponent<Panel>()) children.push_back(panel);
    }
    if (const auto above = GetObject().Parent()) parent = above->GetComponent<Panel>();
}

void Panel::Display() {
    GetObject().SetActive(true);
    onDisplay.Raise();
}

// Raised before switching off, as Display raises after switching on, so listeners find the object
// switched on both times.
void Panel::Hide() {
    onHide.Raise();
    GetObject().SetActive(false);
}

}  // namespace game
