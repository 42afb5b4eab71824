#pragma once

#include "engine/world/component.h"

namespace game {

/// Reports once when its object comes near a point or another object. It tracks while enabled, so author it disabled.
class DistanceReachHandler : public engine::Component {
public:
    engine::Event<> onReach;

    void Track(engine::Transform& point, float distance);
    void Track(engine::Vector3 position, float distance);
    void Untrack();

private:
    void OnFrame() override;

    engine::Ref<engine::Transform> _transform;
    engine::Vector3 _position;
    float _triggerDistance = 0;
    bool _targetTransform = false;
};

}  // namespace game
