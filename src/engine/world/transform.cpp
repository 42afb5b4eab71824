/*
 * Works out world poses on demand and keeps the links between parents and children. Setters store
 * local values and mark the tree below stale; the next read calls Refresh, which brings the
 * parents up to date first. Changes of parent go through Detach and Attach, which stamp the
 * ancestors on both sides.
 */
#include "engine/world/transform.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/world/lifecycle.h"
#include "engine/world/scene.h"
#include "engine/world/world.h"

namespace engine {
namespace {

float Unscale(float value, float scale, float fallback) { return std::abs(scale) > 1e-8f ? value / scale : fallback; }

/// Divides by a scale, giving the fallback on each axis that the scale has flattened.
Vector3 Unscale(Vector3 v, Vector3 scale, Vector3 fallback) {
    return {Unscale(v.x, scale.x, fallback.x), Unscale(v.y, scale.y, fallback.y), Unscale(v.z, scale.z, fallback.z)};
}

}  // namespace

void Transform::SetLocalPose(Vector3 position, Quaternion rotation, Vector3 scale) {
    SetLocalPosition(position);
    SetLocalRotation(rotation);
    SetLocalScale(scale);
}

Vector3 Transform::WorldScale() const {
    // Must come first, as it also brings _worldRotation up to date. Measuring along the turned
    // axes keeps signs: a scale of -2 gives a column of -2 times its axis, and so -2 again.
    const Matrix4& matrix = WorldMatrix();
    const glm::mat3 axes = glm::mat3_cast(_worldRotation);
    return {Dot(axes[0], Vector3(matrix[0])), Dot(axes[1], Vector3(matrix[1])), Dot(axes[2], Vector3(matrix[2]))};
}

void Transform::SetPosition(Vector3 position) {
    SetLocalPosition(_parent ? _parent->InverseTransformPoint(position) : position);
}

void Transform::SetRotation(Quaternion rotation) {
    SetLocalRotation(_parent ? Inverse(_parent->Rotation()) * Normalized(rotation) : rotation);
}

void Transform::SetPositionAndRotation(Vector3 position, Quaternion rotation) {
    SetPosition(position);
    SetRotation(rotation);
}

void Transform::SetWorldScale(Vector3 scale) {
    const Vector3 before = _localScale;
    // With a local scale of one, WorldScale shows what the parents contribute. For a wanted 6
    // under a parent of 2, the local scale becomes 6 / 2 = 3; an axis that they flatten gets its
    // former value back.
    SetLocalScale(kOne);
    SetLocalScale(Unscale(scale, WorldScale(), before));
}

void Transform::LookAt(Vector3 point, Vector3 up) {
    const Vector3 direction = Normalized(point - Position());
    if (direction != kZero) SetRotation(LookRotation(direction, up));
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    const Vector3 inParent = _parent ? _parent->InverseTransformPoint(world) : world;
    // Undoes the position, then the rotation, then the scale of each level, from the root down. A
    // flattened axis gives 0 instead of a division by zero.
    return Unscale(glm::conjugate(_localRotation) * (inParent - _localPosition), _localScale, kZero);
}

Transform& Transform::Root() { return _parent ? _parent->Root() : *this; }

void Transform::SetParent(Transform* parent, Keep keep) {
    if (parent == _parent) return;
    if (parent && parent->IsChildOf(*this)) {
        return Log::Error("{}: cannot become a child of itself or of its own child {}", GetObject().Path(),
                          parent->GetObject().Path());
    }

    // The pose and the scene are read before Detach and Attach, since both depend on the old
    // parent.
    const Vector3 position = Position();
    const Quaternion rotation = Rotation();
    // Leaving a parent that is shrunk to nothing must not flatten the object for good.
    const bool flattened = _parent && glm::determinant(_parent->WorldMatrix()) == 0;
    const Vector3 scale = WorldScale();

    SceneObject& object = GetObject();
    Scene& scene = object.GetScene();
    Detach();
    object._scene = parent ? nullptr : &scene;
    Attach(parent);

    if (keep == Keep::WorldPose) {
        SetPositionAndRotation(position, rotation);
        if (!flattened) SetWorldScale(scale);
    }
    Lifecycle& lifecycle = World::Get<Lifecycle>();
    lifecycle.Refresh(object);
    lifecycle.SendParentChanged(object);
}

bool Transform::IsChildOf(const Transform& ancestor) const {
    return this == &ancestor || (_parent && _parent->IsChildOf(ancestor));
}

Ref<Transform> Transform::Find(std::string_view path) const {
    const size_t slash = path.find('/');
    for (Transform* child : _children) {
        if (child->GetObject().Name() != path.substr(0, slash)) continue;
        if (slash == std::string_view::npos) return child;
        // A failed search goes on with the next child of the same name: of two called Body, the
        // one with a Head answers Body/Head.
        if (const Ref<Transform> found = child->Find(path.substr(slash + 1))) return found;
    }
    return {};
}

int Transform::SiblingIndex() const {
    return static_cast<int>(std::ranges::find(Siblings(), this) - Siblings().begin());
}

void Transform::SetSiblingIndex(int index) {
    std::vector<Transform*>& siblings = Siblings();
    // Removed first, so the index counts only the others. Of three siblings two remain, and the 3
    // from SetAsLastSibling is clamped to 2, the end.
    std::erase(siblings, this);
    siblings.insert(siblings.begin() + Clamp(index, 0, static_cast<int>(siblings.size())), this);
    NoteTreeChange();
}

std::vector<Transform*>& Transform::Siblings() const {
    return _parent ? _parent->_children : GetObject()._scene->_roots;
}

void Transform::Attach(Transform* parent) {
    _parent = parent;
    Siblings().push_back(this);
    MarkStale();
    NoteTreeChange();
}

void Transform::Detach() {
    // Stamped while _parent still points to the old parent, so that the ancestors left behind are
    // stamped too.
    NoteTreeChange();
    std::erase(Siblings(), this);
}

void Transform::NoteTreeChange() {
    const uint64_t stamp = World::NoteTreeChange();
    for (Transform* each = this; each; each = each->_parent) each->_treeStamp = stamp;
}

void Transform::Refresh() const {
    _worldMatrix = Compose(_localPosition, _localRotation, _localScale);
    _worldRotation = _localRotation;
    if (_parent) {
        // WorldMatrix refreshes a stale parent, which is why the next line can read its
        // _worldRotation directly.
        _worldMatrix = _parent->WorldMatrix() * _worldMatrix;
        _worldRotation = _parent->_worldRotation * _localRotation;
    }
    ++_version;
    _stale = false;
}

}  // namespace engine
