#pragma once

namespace engine {
class Ragdoll;
}

namespace content {

struct CharacterRig;

/// Adds a ragdoll that fits a person's skeleton, on the same object as the animator. It is off at first.
engine::Ragdoll& AddRagdoll(const CharacterRig& rig);

}  // namespace content
