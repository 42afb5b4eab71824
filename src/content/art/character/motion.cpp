/*
 * Bakes poses into joint keys. Act, Loop and Cycle each reduce their input to a function from time
 * to Pose and pass it to Perform, which samples it at about 30 keys a second. Each sample gets a
 * delayed head turn and the small motions of Enliven, then goes to a Baker. The Baker solves arms
 * and legs from the places of hands and feet, collects keys for each bone and finally writes them
 * to the clip.
 */
#include "content/art/character/motion.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "content/art/character/skeleton.h"

namespace content {
namespace {

using engine::AnimationClip;
using engine::Euler;
using engine::Keys;
using engine::Playback;
using engine::Quaternion;
using engine::Vector3;

using PoseAt = std::function<Pose(float seconds)>;

constexpr float kKeysPerSecond = 30;
// Seconds by which the head's turn trails the rest of the body.
constexpr float kHeadLag = 0.04f;
/// How far a shoulder may follow a hand that would otherwise be out of reach.
constexpr float kShrug = 0.07f;

// Relies on the order of Bone: each limb's upper bone, lower bone and end must follow one another
// directly.
Bone Below(Bone bone) { return static_cast<Bone>(static_cast<int>(bone) + 1); }

// A position and rotation in some parent space. Then appends a child whose offset is measured
// along this frame's axes; ToLocal goes the other way. The conjugate is the inverse only while the
// rotation has unit length.
struct Frame {
    Vector3 position{0, 0, 0};
    Quaternion rotation = engine::kIdentity;

    Frame Then(Vector3 offset, Quaternion turn) const { return {position + rotation * offset, rotation * turn}; }
    Vector3 ToLocal(Vector3 point) const { return glm::conjugate(rotation) * (point - position); }
    Quaternion ToLocal(Quaternion turn) const { return glm::conjugate(rotation) * turn; }
};

/// Turns poses into keys for every joint.
class Baker {
public:
    void Add(float time, const Pose& pose);
    void WriteTo(AnimationClip& clip) const;

private:
    struct JointKeys {
        Keys<Vector3> positions;
        Keys<Quaternion> rotations;
        Keys<Vector3> scales;
    };

    JointKeys& Of(Bone bone) { return _joints[static_cast<std::size_t>(bone)]; }
    void Move(Bone bone, Vector3 position) { Of(bone).positions.push_back({_time, position}); }
    void Rotate(Bone bone, Quaternion rotation) { Of(bone).rotations.push_back({_time, rotation}); }
    void Scale(Bone bone, Vector3 scale) { Of(bone).scales.push_back({_time, scale}); }

    void AddFace(const Face& face);
    void AddArm(Bone arm, float side, const Pose::Limb& hand, const Frame& chest, float planted);
    void AddLeg(Bone thigh, float side, const Pose::Limb& foot, const Frame& hips);
    /// Bends a limb of two bones towards `pole` so that it ends at `reach` from its root, turned to `endRotation`.
    void Bend(Bone upper, Vector3 reach, Vector3 pole, float hingeSign, Quaternion endRotation);

    std::array<JointKeys, kBoneCount> _joints;
    // Stamped on every key that Move, Rotate and Scale append, so Add must set it first and be
    // called with rising times.
    float _time = 0;
};

Vector3 OnSide(Vector3 position, float side) { return {position.x * side, position.y, position.z}; }
// Mirroring left to right keeps the pitch about X and reverses the turns about Y and Z.
Quaternion TurnOnSide(Vector3 angles, float side) { return Euler(angles.x, angles.y * side, angles.z * side); }
// The length of a bone is the rest distance to the next bone in the chain.
float LengthOf(Bone bone) { return engine::Length(RestOffset(Below(bone))); }

void Baker::Add(float time, const Pose& pose) {
    _time = time;
    const Frame body{pose.offset, Euler(pose.turn)};
    // Relative to the body, unlike the chest below, which includes the body's own offset and turn.
    // Feet therefore travel with the body, while planted hands can stay where they are.
    const Frame hips{RestOffset(Bone::Hips) + pose.hips, Euler(pose.tilt)};
    const Quaternion lean = Euler(pose.lean);
    const Frame chest = body.Then(hips.position, hips.rotation).Then(RestOffset(Bone::Chest), lean);
    // Thins the body as it grows, to keep its volume nearly the same: a stretch of 0.1 gives 1.1
    // in height and 0.95 in width, about 0.99 of the volume.
    const float width = 1 - pose.stretch / 2;

    Move(Bone::Body, body.position);
    Rotate(Bone::Body, body.rotation);
    Scale(Bone::Body, {width, 1 + pose.stretch, width});
    Move(Bone::Hips, hips.position);
    Rotate(Bone::Hips, hips.rotation);
    Rotate(Bone::Chest, lean);
    Rotate(Bone::Head, Euler(pose.look));
    AddFace(pose.face);
    AddArm(Bone::LeftArm, -1, pose.leftHand, chest, pose.planted);
    AddArm(Bone::RightArm, 1, pose.rightHand, chest, pose.planted);
    AddLeg(Bone::LeftThigh, -1, pose.leftFoot, hips);
    AddLeg(Bone::RightThigh, 1, pose.rightFoot, hips);
}

void Baker::AddFace(const Face& face) {
    // Never quite flat, which would leave the features without a normal.
    const auto opening = [](float amount) { return std::max(amount, 0.01f); };
    const auto mouth = [&](float amount, float other) {
        // A closing mouth also gets narrower: an amount of 0.05 is 0.4 wide, and from 0.125 on it
        // has full width. When smile and frown are both 0.5, each loses 15 percent of its width.
        return Vector3(std::min(opening(amount) * 8, 1.0f) * (1 - 0.3f * std::min(amount, other)), opening(amount), 1);
    };
    Scale(Bone::Eyes, {1, opening(face.eyes), 1});
    Rotate(Bone::LeftBrow, Euler(0, 0, -face.brows));
    Rotate(Bone::RightBrow, Euler(0, 0, face.brows));
    Scale(Bone::Smile, mouth(face.smile, face.frown));
    Scale(Bone::Frown, mouth(face.frown, face.smile));
}

void Baker::AddArm(Bone arm, float side, const Pose::Limb& hand, const Frame& chest, float planted) {
    const Vector3 place = OnSide(hand.position, side);
    const Quaternion grip = TurnOnSide(hand.angles, side);
    // Both ends of the blend are in the chest's space. At planted 0 the hand is placed against the
    // resting chest and so rides along with every lean; at 1 it holds its place while the chest
    // moves.
    const Vector3 target = engine::Lerp(place - JointOf(Bone::Chest).position, chest.ToLocal(place), planted);

    const Vector3 reach = target - RestOffset(arm);
    const float shortfall = engine::Length(reach) - LengthOf(arm) - LengthOf(Below(arm));
    // Positive only when the arm is too short. A hand 0.1 out of reach pulls the shoulder 0.07
    // towards it, and Bend stops the straight arm 0.03 short.
    const Vector3 shrug = engine::Normalized(reach) * engine::Clamp(shortfall, 0.0f, kShrug);
    Move(arm, RestOffset(arm) + shrug);
    // The pole sends the elbow outwards, down and back. The reach is shortened by the shrug
    // because the shoulder itself has moved by that much.
    Bend(arm, reach - shrug, {0.7f * side, -0.45f, -0.5f}, -1, engine::Slerp(grip, chest.ToLocal(grip), planted));
}

void Baker::AddLeg(Bone thigh, float side, const Pose::Limb& foot, const Frame& hips) {
    const Vector3 reach = hips.ToLocal(OnSide(foot.position, side)) - RestOffset(thigh);
    // Derived from the leg's direction, so it stays square to the leg even when the foot swings
    // far forward. The added 0.15 turns the knees slightly outwards.
    const Vector3 knee = engine::Cross(engine::Normalized(reach), engine::kRight) + Vector3(0.15f * side, 0, 0);
    Bend(thigh, reach, knee, 1, hips.ToLocal(TurnOnSide(foot.angles, side)));
}

void Baker::Bend(Bone upper, Vector3 reach, Vector3 pole, float hingeSign, Quaternion endRotation) {
    const Bone lower = Below(upper);
    const float a = LengthOf(upper), b = LengthOf(lower);
    // The lower limit keeps the division by distance away from zero; the upper one stops at a
    // straight limb.
    const float distance = engine::Clamp(engine::Length(reach), 0.08f, a + b);
    const Vector3 direction = engine::Normalized(reach);
    const Vector3 outward = engine::Normalized(engine::ProjectOnPlane(pole, direction));
    // The law of cosines gives how far along the reach the middle joint lies. With both bones 0.3
    // and a distance of 0.48, that is 0.24, and the joint stands out by 0.18. The max below
    // catches rounding that would put a negative number under the root when the limb is straight.
    const float along = (distance * distance + a * a - b * b) / (2 * distance);
    const Vector3 middle = direction * along + outward * std::sqrt(std::max(a * a - along * along, 0.0f));

    // A bone hangs along its own -Y and bends about its X.
    const Vector3 hinge = engine::Cross(outward, direction) * hingeSign;
    const auto pointing = [hinge](Vector3 down) { return engine::LookRotation(engine::Cross(down, hinge), -down); };
    const Quaternion upperRotation = pointing(middle);
    const Quaternion lowerRotation = pointing(direction * distance - middle);
    // All three rotations were found in the space of the limb's parent, but keys are relative to
    // the bone above, so each one below the first has its parent's rotation taken out.
    Rotate(upper, upperRotation);
    Rotate(lower, glm::conjugate(upperRotation) * lowerRotation);
    Rotate(Below(lower), glm::conjugate(lowerRotation) * endRotation);
}

void Baker::WriteTo(AnimationClip& clip) const {
    for (std::size_t bone = 0; bone < _joints.size(); ++bone) {
        const JointKeys& keys = _joints[bone];
        // The index is the Bone value, so kSkeleton must list its joints in the same order. Joints
        // without keys of a kind get no track of that kind.
        const std::string_view name = kSkeleton[bone].name;
        if (!keys.positions.empty()) clip.Move(name, keys.positions);
        if (!keys.rotations.empty()) clip.Rotate(name, keys.rotations);
        if (!keys.scales.empty()) clip.Scale(name, keys.scales);
    }
}

/// Adds the small motions that keep a pose from looking frozen. Each fits the clip a whole number of times.
Pose Enliven(Pose pose, float time, float length) {
    // Rounds to whole cycles so that loops close. Breathing in a clip of 3.2 seconds comes to 1.44
    // cycles and becomes 1; in one of 0.5 seconds it becomes 0 and vanishes.
    const auto wave = [=](float perSecond) { return Wave(time / length * std::round(length * perSecond)); };
    const float breath = wave(0.45f);
    pose.lean.x += 1.2f * breath;
    // Takes back the pitch that the breath gave the chest, which steadies the head.
    pose.look.x -= 1.2f * breath;

    pose.lean.z += 1.8f * pose.tremble * wave(9);
    pose.look.y += 3.0f * pose.tremble * wave(7);
    pose.hips.y += 0.006f * pose.tremble * wave(11);

    const float syllable = pose.talk * (0.5f + 0.5f * wave(5));
    // Speech moves the mouth away from where it rests: at full talk a smile of 0 opens to 0.9, and
    // one of 0.8 closes to 0.1.
    pose.face.smile += (0.9f - 2 * std::min(pose.face.smile, 0.8f)) * syllable;
    pose.look.x += 3.0f * pose.talk * wave(2.5f);

    constexpr float kBlinkSeconds = 0.09f;
    // One blink, centred at 70 percent of the clip and 0.09 seconds long on either side. The min
    // leaves eyes alone that are already narrower.
    const float openness = std::abs(time - length * 0.7f) / kBlinkSeconds;
    if (length > 1.5f && openness < 1) pose.face.eyes = std::min(pose.face.eyes, std::max(openness * openness, 0.1f));
    return pose;
}

engine::ClipPtr Perform(std::string name, float length, Playback playback, PoseAt poseAt, const ClipEvents& events) {
    AnimationClip clip(std::move(name), length, playback);
    for (const engine::ClipEvent& event : events) clip.Event(event.time, event.name, event.argument);
    // Captures by value, so the baking does not depend on the locals of this call.
    clip.Defer([=](AnimationClip& baked) {
        Baker baker;
        // The small subtraction keeps rounding error from adding a step when the length is a whole
        // number of steps. The loop includes both ends, so 0.5 seconds gives 15 steps and 16 keys.
        // The length must be positive.
        const float steps = std::ceil(length * kKeysPerSecond - 0.01f);
        for (float step = 0; step <= steps; ++step) {
            const float time = length * step / steps;
            Pose pose = poseAt(time);
            // Evaluates the pose a second time for the head alone, so poseAt must depend on
            // nothing but its argument. The phase is negative in the first 0.04 seconds, and
            // TimeAt turns it into a time.
            pose.look = poseAt(baked.TimeAt((time - kHeadLag) / length)).look;
            baker.Add(time, Enliven(pose, time, length));
        }
        baker.WriteTo(baked);
    });
    return clip.Share();
}

PoseAt Through(std::vector<PoseKey> keys) {
    return [keys = std::move(keys)](float time) {
        // Finds the first key later than `time`, so keys must be sorted. With keys at 0.12 and
        // 0.3, time 0.21 lies halfway, and the ease of the later key shapes the blend.
        const auto to = std::ranges::upper_bound(keys, time, {}, &PoseKey::time);
        if (to == keys.end()) return keys.back().pose;
        const auto from = to == keys.begin() ? to : to - 1;
        return Mix(from->pose, to->pose, engine::Evaluate(to->ease, engine::InverseLerp(from->time, to->time, time)));
    };
}

}  // namespace

engine::ClipPtr Act(std::string name, std::vector<PoseKey> keys, const ClipEvents& events) {
    if (keys.front().time > 0) keys.insert(keys.begin(), {0, Pose()});
    // Read before the keys are moved away. The list must not be empty, and its last key must lie
    // after 0.
    const float length = keys.back().time;
    return Perform(std::move(name), length, Playback::Once, Through(std::move(keys)), events);
}

engine::ClipPtr Loop(std::string name, float length, std::vector<PoseKey> keys, const ClipEvents& events) {
    keys.push_back({length, keys.front().pose});
    return Perform(std::move(name), length, Playback::Loop, Through(std::move(keys)), events);
}

engine::ClipPtr Cycle(std::string name, float length, std::function<Pose(float phase)> poseAt,
                      const ClipEvents& events) {
    // Phase 1 is sampled as well, so the function must give the same pose there as at 0 or the
    // loop jumps.
    return Perform(
        std::move(name), length, Playback::Loop, [=](float time) { return poseAt(time / length); }, events);
}

float Wave(float phase) { return std::sin(2 * engine::kPi * phase); }

}  // namespace content
