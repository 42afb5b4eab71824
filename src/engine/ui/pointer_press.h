#pragma once

#include <vector>

#include "engine/ui/pointer.h"

namespace engine {

class ScrollView;

/// One pointer's way from down to up, and who hears of it.
class PointerPress {
public:
    /// Sends the down.
    PointerPress(int pointer, Vector2 position);

    void Move(Vector2 position, float dragThreshold);
    /// Sends the up, and the click if that is allowed and due.
    void Release(bool mayClick);

private:
    void Begin(Ref<SceneObject> target);
    void Send(void (PointerHandler::*callback)(const PointerEvent&), bool evenIfDisabled = false) const;
    bool IsOverTarget() const;
    void OfferToScrollView(float dragThreshold);

    PointerEvent _event;
    Ref<SceneObject> _hit;
    Ref<SceneObject> _target;
    std::vector<Ref<Component>> _handlers;
    Ref<ScrollView> _scrolling;
    bool _over = true;
};

}  // namespace engine
