/*
 * Poses are handled as values: a setter copies the pose it is called on, overwrites part of the
 * copy and returns it, so a chain leaves its starting pose untouched. Pointers to members pick the
 * part, which lets three small helpers serve nearly all the setters. Setting replaces and does not
 * add, so the later of two Move calls wins. Mirrored and Mix list the fields by hand and must be
 * kept in step with Pose.
 */
#include "content/art/character/pose.h"

#include <utility>

namespace content {
namespace {

using engine::Vector3;

// A braced list has no type, so T then comes from the member pointer alone. A plain value must
// match the field exactly: Planted passes 1.0f because an int would contradict the float.
template <class T>
Pose Changed(Pose pose, T Pose::*member, T value) {
    pose.*member = value;
    return pose;
}

Pose Placed(Pose pose, Pose::Limb Pose::*limb, Vector3 position) {
    (pose.*limb).position = position;
    return pose;
}

Pose Turned(Pose pose, Pose::Limb Pose::*limb, Vector3 angles) {
    (pose.*limb).angles = angles;
    return pose;
}

}  // namespace

Pose Pose::Move(float x, float y, float z) const { return Changed(*this, &Pose::offset, {x, y, z}); }
Pose Pose::Turn(float pitch, float yaw, float roll) const { return Changed(*this, &Pose::turn, {pitch, yaw, roll}); }
Pose Pose::Stretch(float amount) const { return Changed(*this, &Pose::stretch, amount); }
Pose Pose::Hips(float x, float y, float z) const { return Changed(*this, &Pose::hips, {x, y, z}); }
Pose Pose::Tilt(float pitch, float yaw, float roll) const { return Changed(*this, &Pose::tilt, {pitch, yaw, roll}); }
Pose Pose::Lean(float pitch, float yaw, float roll) const { return Changed(*this, &Pose::lean, {pitch, yaw, roll}); }
Pose Pose::Look(float pitch, float yaw, float roll) const { return Changed(*this, &Pose::look, {pitch, yaw, roll}); }

Pose Pose::Hands(float x, float y, float z) const { return Left(x, y, z).Right(x, y, z); }
Pose Pose::Left(float x, float y, float z) const { return Placed(*this, &Pose::leftHand, {x, y, z}); }
Pose Pose::Right(float x, float y, float z) const { return Placed(*this, &Pose::rightHand, {x, y, z}); }
Pose Pose::Planted() const { return Changed(*this, &Pose::planted, 1.0f); }

Pose Pose::Grips(float pitch, float yaw, float roll) const {
    return LeftGrip(pitch, yaw, roll).RightGrip(pitch, yaw, roll);
}

Pose Pose::LeftGrip(float pitch, float yaw, float roll) const {
    return Turned(*this, &Pose::leftHand, {pitch, yaw, roll});
}

Pose Pose::RightGrip(float pitch, float yaw, float roll) const {
    return Turned(*this, &Pose::rightHand, {pitch, yaw, roll});
}

Pose Pose::Feet(float x, float y, float z, float pitch) const {
    return LeftFoot(x, y, z, pitch).RightFoot(x, y, z, pitch);
}

Pose Pose::LeftFoot(float x, float y, float z, float pitch) const {
    // Replaces the whole limb but carries its yaw over, so the default 8 degrees survives. A pitch
    // left out resets to 0.
    return Changed(*this, &Pose::leftFoot, {{x, y, z}, {pitch, leftFoot.angles.y, 0}});
}

Pose Pose::RightFoot(float x, float y, float z, float pitch) const {
    return Changed(*this, &Pose::rightFoot, {{x, y, z}, {pitch, rightFoot.angles.y, 0}});
}

Pose Pose::With(Face expression) const { return Changed(*this, &Pose::face, expression); }
Pose Pose::Trembling(float amount) const { return Changed(*this, &Pose::tremble, amount); }
Pose Pose::Talking(float amount) const { return Changed(*this, &Pose::talk, amount); }

Pose Pose::Mirrored() const {
    Pose pose = *this;
    pose.offset.x = -offset.x;
    pose.hips.x = -hips.x;
    // A mirror keeps pitch and flips yaw and roll: (10, 20, 5) becomes (10, -20, -5). Limbs just
    // trade places, since their x counts outwards.
    for (Vector3* angles : {&pose.turn, &pose.tilt, &pose.lean, &pose.look})
        *angles = {angles->x, -angles->y, -angles->z};
    std::swap(pose.leftHand, pose.rightHand);
    std::swap(pose.leftFoot, pose.rightFoot);
    return pose;
}

Pose Mix(const Pose& from, const Pose& to, float amount) {
    Pose pose = from;
    // Leans of 0 and 60 give 30 at 0.5 and 90 at 1.5. Angles blend as plain numbers: halfway from
    // 170 to -170 is 0.
    const auto mix = [amount](auto& value, const auto& target) { value += (target - value) * amount; };
    for (auto part : {&Pose::offset, &Pose::turn, &Pose::hips, &Pose::tilt, &Pose::lean, &Pose::look}) {
        mix(pose.*part, to.*part);
    }
    // A braced list needs one type, hence a loop per type. A field in none of them keeps its value
    // from the first pose.
    for (auto limb : {&Pose::leftHand, &Pose::rightHand, &Pose::leftFoot, &Pose::rightFoot}) {
        mix((pose.*limb).position, (to.*limb).position);
        mix((pose.*limb).angles, (to.*limb).angles);
    }
    for (auto part : {&Face::eyes, &Face::brows, &Face::smile, &Face::frown}) mix(pose.face.*part, to.face.*part);
    for (auto part : {&Pose::stretch, &Pose::planted, &Pose::tremble, &Pose::talk}) mix(pose.*part, to.*part);
    return pose;
}

}  // namespace content
