/*
 * Edits a body's constraint flags and brings bodies to rest. The helpers add flags, replace the
 * whole set or clear some, and act directly on the body passed in.
 */
#pragma once

#include "engine/physics/rigidbody.h"

/// Several constraints are given joined by |.
namespace game::RigidbodyExtensions {

using engine::BodyConstraints;
using engine::Rigidbody;

inline void FreezeConstraints(Rigidbody& body, BodyConstraints constraints) { body.constraints |= constraints; }
inline void FreezeConstraintsOnly(Rigidbody& body, BodyConstraints constraints) { body.constraints = constraints; }
// Masking with the complement keeps the flags that were not named.
inline void UnfreezeConstraints(Rigidbody& body, BodyConstraints constraints) { body.constraints &= ~constraints; }

/// Freezing Z frees everything else.
inline void SetFreezePositionZ(Rigidbody& body, bool state) {
    if (state) {
        // Earlier constraints are lost here, and a later call with false does not bring them back.
        FreezeConstraintsOnly(body, BodyConstraints::FreezePositionZ);
    } else {
        UnfreezeConstraints(body, BodyConstraints::FreezePositionZ);
    }
}

/// Leaves a kinematic body alone.
inline void Stop(Rigidbody& body) {
    if (body.isKinematic) return;

    body.SetVelocity(engine::kZero);
    body.SetAngularVelocity(engine::kZero);
}

}  // namespace game::RigidbodyExtensions
