/*
 * Blends sampled tracks per property and writes the result to the scene in three steps. Add sums
 * weighted samples into a slot's open layer, EndLayer folds that layer over what the earlier ones
 * left, and Apply writes the slots to the objects. The steps share one slot per channel, made on
 * first use, which also holds the rest value that Apply and Release put back. A layer must be
 * closed with EndLayer before Apply, or its sums are not written.
 */
#include "engine/animation/clip_mixer.h"

#include <algorithm>
#include <utility>

#include "engine/world/scene_object.h"

namespace engine {
namespace {

using Kind = Channel::Kind;

constexpr AnimationId kOwnObject("");

// Searches depth first, so of two objects with the same name the one in the earlier branch wins,
// even if the other is nearer the root.
Transform* FindBelow(Transform& parent, AnimationId name) {
    for (Transform* child : parent.Children()) {
        if (AnimationId(child->GetObject().Name()) == name) return child;
        if (Transform* found = FindBelow(*child, name)) return found;
    }
    return nullptr;
}

Vector4 Read(const Channel& channel, Transform& target) {
    switch (channel.kind) {
        case Kind::Position: return ToTrackValue(target.LocalPosition());
        case Kind::Rotation: return ToTrackValue(Normalized(target.LocalRotation()));
        case Kind::Scale: return ToTrackValue(target.LocalScale());
        case Kind::Active: return ToTrackValue(target.GetObject().ActiveSelf());
        case Kind::Float: return ToTrackValue(channel.property.get(target.GetObject()));
    }
    return {};
}

void Write(const Channel& channel, Transform& target, Vector4 value) {
    switch (channel.kind) {
        case Kind::Position: return target.SetLocalPosition(value);
        case Kind::Rotation: return target.SetLocalRotation(ToRotation(value));
        case Kind::Scale: return target.SetLocalScale(value);
        // A blend of on and off is a fraction: an active clip at weight 0.3 over an inactive
        // ground gives 0.3, so the object stays off.
        case Kind::Active: return target.GetObject().SetActive(value.x >= 0.5f);
        case Kind::Float: return channel.property.set(target.GetObject(), value.x);
    }
}

/// Rotations are added on the same side of the sphere, so that they blend the short way.
Vector4 Sum(const Channel& channel, Vector4 a, Vector4 b) {
    // q and -q are the same rotation, but 0.5q plus -0.5q is zero, which has no direction left to
    // normalize. The sum need not have unit length, because ToRotation normalizes it on writing.
    return channel.kind == Kind::Rotation && glm::dot(a, b) < 0 ? a - b : a + b;
}

}  // namespace

void ClipMixer::Add(SceneObject& root, const AnimationClip& clip, float time, float weight,
                    std::span<const AnimationId> mask) {
    if (weight <= 0) return;
    for (const Track& track : clip.Tracks()) {
        const Channel& channel = track.GetChannel();
        if (!mask.empty() && std::ranges::find(mask, channel.target) == mask.end()) continue;
        Slot& slot = SlotFor(root, channel);
        const Vector4 share = track.Sample(time) * weight;
        // The first share replaces the old sum, since EndLayer resets only the weight.
        slot.layerSum = slot.layerWeight > 0 ? Sum(channel, slot.layerSum, share) : share;
        slot.layerWeight += weight;
    }
}

void ClipMixer::EndLayer(Ground ground) {
    for (Slot& slot : _slots) {
        if (slot.layerWeight <= 0) continue;
        if (!slot.isDriven)
            slot.value = ground == Ground::CurrentPose && slot.target ? Read(*slot.channel, *slot.target) : slot.rest;
        // The sum already carries its weight. A clip value of 8 at weight 0.25 over 4 gives 2 + 4
        // * 0.75 = 5.
        slot.value = slot.layerWeight >= 1 ? slot.layerSum
                                           : Sum(*slot.channel, slot.layerSum, slot.value * (1 - slot.layerWeight));
        slot.layerWeight = 0;
        slot.isDriven = true;
    }
}

void ClipMixer::Apply(Ground ground) {
    // By index, since activating an object runs game code, which may call Release.
    for (std::size_t i = 0; i < _slots.size(); ++i) {
        Slot& slot = _slots[i];
        const bool isDriven = std::exchange(slot.isDriven, false);
        // True only in the first Apply after the clips let go, so the rest value is written once
        // and the property is then free for others. Both flags are settled before Write, which may
        // empty the vector that the slot lives in.
        const bool needsRest = std::exchange(slot.wasDriven, isDriven) && ground == Ground::RestPose;
        Transform* target = slot.target;
        if (target && (isDriven || needsRest)) Write(*slot.channel, *target, isDriven ? slot.value : slot.rest);
    }
}

void ClipMixer::Release() {
    _slotNumbers.clear();
    // The slots are moved out first, so game code that Write sets off finds an empty mixer.
    for (const Slot& slot : std::exchange(_slots, {})) {
        if (slot.target && slot.wasDriven) Write(*slot.channel, *slot.target, slot.rest);
    }
}

ClipMixer::Slot& ClipMixer::SlotFor(SceneObject& root, const Channel& channel) {
    if (channel.index >= _slotNumbers.size()) _slotNumbers.resize(channel.index + 1);
    std::size_t& number = _slotNumbers[channel.index];
    if (number == 0) {
        // A target that is not found gets a slot too, so the tree is not searched again until
        // Release.
        Transform* target =
            channel.target == kOwnObject ? &root.GetTransform() : FindBelow(root.GetTransform(), channel.target);
        _slots.push_back({&channel, target, target ? Read(channel, *target) : Vector4(0)});
        number = _slots.size();
    }
    return _slots[number - 1];
}

}  // namespace engine
