#pragma once

#include "engine/physics/joint.h"

namespace game {

/// Swings the hinge on its object shut, the faster the wider it is open.
class HingeDoor : public engine::Component {
private:
    void OnStart() override {
        _hingeJoint = GetComponent<engine::HingeJoint>();
        _jointMotor = _hingeJoint->motor;
    }

    void OnPhysicsStep() override {
        _jointMotor.targetVelocity = -_hingeJoint->Angle();
        _hingeJoint->motor = _jointMotor;
    }

    engine::Ref<engine::HingeJoint> _hingeJoint;
    engine::JointMotor _jointMotor;
};

}  // namespace game
