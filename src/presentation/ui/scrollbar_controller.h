#pragma once

#include "engine/world/component.h"

namespace engine {
class ScrollView;
}

namespace game {

/// Hides the scrollbar on its object while the view named "ScrollArea" has nothing to scroll.
class ScrollbarController : public engine::Component {
private:
    void OnStart() override;
    void OnFrame() override;

    engine::Ref<engine::ScrollView> _scrollRect;
};

}  // namespace game
