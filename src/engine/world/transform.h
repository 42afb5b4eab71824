#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/math.h"
#include "engine/world/component.h"

namespace engine {

/// Which pose an object keeps when it gets another parent.
enum class Keep { WorldPose, LocalPose };

/// Where a scene object is, and its place in the tree. Every scene object has exactly one.
class Transform final : public Component {
public:
    Vector3 LocalPosition() const { return _localPosition; }
    Quaternion LocalRotation() const { return _localRotation; }
    Vector3 LocalEulerAngles() const { return engine::EulerAngles(_localRotation); }
    Vector3 LocalScale() const { return _localScale; }
    void SetLocalPosition(Vector3 position) {
        if (position == _localPosition) return;
        _localPosition = position;
        MarkStale();
    }
    void SetLocalRotation(Quaternion rotation) {
        if (rotation == _localRotation) return;
        _localRotation = Normalized(rotation);
        MarkStale();
    }
    void SetLocalEulerAngles(Vector3 angles) { SetLocalRotation(Euler(angles)); }
    void SetLocalScale(Vector3 scale) {
        if (scale == _localScale) return;
        _localScale = scale;
        MarkStale();
    }
    void SetLocalPose(Vector3 position, Quaternion rotation, Vector3 scale);

    Vector3 Position() const { return WorldMatrix()[3]; }
    Quaternion Rotation() const {
        if (_stale) Refresh();
        return _worldRotation;
    }
    Vector3 EulerAngles() const { return engine::EulerAngles(Rotation()); }
    /// Exact unless a turned child lies under an unevenly scaled parent.
    Vector3 WorldScale() const;
    void SetPosition(Vector3 position);
    void SetRotation(Quaternion rotation);
    void SetEulerAngles(Vector3 angles) { SetRotation(Euler(angles)); }
    void SetPositionAndRotation(Vector3 position, Quaternion rotation);

    Vector3 Right() const { return Rotation() * kRight; }
    Vector3 Up() const { return Rotation() * kUp; }
    Vector3 Forward() const { return Rotation() * kForward; }
    void SetForward(Vector3 direction) { SetRotation(LookRotation(direction)); }
    /// Keeps the rotation when the point is where the object stands.
    void LookAt(Vector3 point, Vector3 up = kUp);
    /// Turns about the object's own axes.
    void Rotate(Vector3 angles) { SetLocalRotation(_localRotation * Euler(angles)); }

    const Matrix4& WorldMatrix() const {
        if (_stale) Refresh();
        return _worldMatrix;
    }
    Vector3 TransformPoint(Vector3 local) const { return engine::TransformPoint(WorldMatrix(), local); }
    Vector3 InverseTransformPoint(Vector3 world) const;
    Vector3 TransformDirection(Vector3 local) const { return Rotation() * local; }
    Vector3 InverseTransformDirection(Vector3 world) const { return Inverse(Rotation()) * world; }

    /// Differs from its last value whenever the world pose may have changed, also through a parent.
    uint32_t Version() const {
        if (_stale) Refresh();
        return _version;
    }

    Ref<Transform> Parent() const { return _parent; }
    Transform& Root();
    /// Null makes the object a root of the scene that it is in. It becomes its new parent's last child.
    void SetParent(Transform* parent, Keep keep = Keep::WorldPose);
    /// True for the transform itself too.
    bool IsChildOf(const Transform& ancestor) const;

    /// The live list: copy it before re-parenting or adding children in a loop.
    const std::vector<Transform*>& Children() const { return _children; }
    int ChildCount() const { return static_cast<int>(_children.size()); }
    Transform& Child(int index) const { return *_children.at(index); }
    /// A descendant by its path of names, such as "Body/Head", active or not.
    Ref<Transform> Find(std::string_view path) const;

    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(static_cast<int>(Siblings().size())); }

    /// The world's count of changes to the tree (World::TreeChanges) at the last one in this object's own tree: to
    /// itself or to anything below it. An object's first is newer than any before it, so that what a search of a tree
    /// found is what it would find again while the stamp stays, even for another object at the same address.
    uint64_t TreeStamp() const { return _treeStamp; }

private:
    friend class Lifecycle;
    friend class SceneObject;

    std::vector<Transform*>& Siblings() const;
    void Attach(Transform* parent);
    void Detach();
    /// Counts a change to the tree here, and stamps this object and those above it.
    void NoteTreeChange();
    void SetWorldScale(Vector3 scale);
    // Everything below a stale transform is stale too, so the walk can stop at the first one.
    void MarkStale() {
        if (_stale) return;
        _stale = true;
        for (Transform* child : _children) child->MarkStale();
    }
    void Refresh() const;

    Vector3 _localPosition;
    Quaternion _localRotation;
    Vector3 _localScale = kOne;
    Transform* _parent = nullptr;
    std::vector<Transform*> _children;
    uint64_t _treeStamp = 0;

    mutable Matrix4 _worldMatrix;
    mutable Quaternion _worldRotation;
    mutable uint32_t _version = 0;
    mutable bool _stale = true;
};

}  // namespace engine
