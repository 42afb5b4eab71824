/*
 * Converts vectors, rotations and poses between the engine's math types and Bullet's.
 */
#pragma once

#include <LinearMath/btTransform.h>

#include "engine/math/math.h"

namespace engine::physics {

inline btVector3 ToBullet(Vector3 v) { return {v.x, v.y, v.z}; }
inline btQuaternion ToBullet(Quaternion q) { return btQuaternion(q.x, q.y, q.z, q.w).normalized(); }
inline btTransform ToBullet(Vector3 position, Quaternion rotation) {
    return btTransform(ToBullet(rotation), ToBullet(position));
}

inline Vector3 FromBullet(const btVector3& v) { return Vector3(v.x(), v.y(), v.z()); }
// The quaternion constructor of glm takes w first, while Bullet's takes it last, hence the
// different order in the two directions.
inline Quaternion FromBullet(const btQuaternion& q) { return Quaternion(glm::dquat(q.w(), q.x(), q.y(), q.z())); }

inline btTransform At(const btVector3& position) { return btTransform(btMatrix3x3::getIdentity(), position); }

}  // namespace engine::physics
