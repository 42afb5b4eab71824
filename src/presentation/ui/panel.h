#pragma once

#include <vector>

#include "engine/world/component.h"

namespace game {

/// A screen that simply switches its own object on and off.
class Panel : public engine::Component {
public:
    engine::Event<> onDisplay, onHide;

    // Found at start, on the parent and the direct children.
    engine::Ref<Panel> parent;
    std::vector<engine::Ref<Panel>> children;

    virtual void Display();
    virtual void Hide();

protected:
    void OnStart() override;
};

}  // namespace game
