/*
 * Provides the short-hands with which physics tests place objects, boxes, floors and bodies, and a
 * way to advance the world by an exact number of physics steps. The placing helpers return
 * references to what they create, so that tests can go on changing it.
 */
#pragma once

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "support/world_test.h"

namespace engine {

using support::IsAt;
using support::IsNear;

class PhysicsTest : public support::WorldTest {
protected:
    /// Runs frames that hold exactly one physics step each.
    void Simulate(int steps = 1) {
        // The small excess keeps rounding from leaving a frame just short of a step. It adds up to
        // a whole extra step only after about 100000 calls.
        for (int i = 0; i < steps; ++i) GetWorld().Step(Time::kPhysicsStep * 1.00001f);
    }

    static SceneObject& Place(Vector3 position, std::string name = "Object") {
        SceneObject& object = SceneObject::Create(std::move(name));
        object.GetTransform().SetPosition(position);
        return object;
    }

    // The size goes to the collider and the transform's scale stays as it is, so objects placed
    // below the box are not stretched.
    static BoxCollider& Box(Vector3 position, Vector3 size = kOne, std::string name = "Box") {
        auto& box = Place(position, std::move(name)).AddComponent<BoxCollider>();
        box.SetSize(size);
        return box;
    }

    /// Its top is at height 0.
    static BoxCollider& Floor() { return Box({0, -0.5f, 0}, {200, 1, 200}, "Floor"); }

    static Rigidbody& AddBody(Component& beside, bool isKinematic = false) {
        auto& body = beside.GetObject().AddComponent<Rigidbody>();
        body.isKinematic = isKinematic;
        return body;
    }
};

}  // namespace engine
