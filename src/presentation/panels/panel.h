#pragma once

#include <vector>

#include "engine/world/component.h"

namespace game {

/// A part of the interface that is simply switched on and off, with its object.
class Panel : public engine::Component {
public:
    engine::Event<> onDisplay;
    engine::Event<> onHide;

    // Found at start.
    engine::Ref<Panel> parent;
    std::vector<engine::Ref<Panel>> children;

    virtual void Display();
    virtual void Hide();

protected:
    void OnStart() override;
};

}  // namespace game
