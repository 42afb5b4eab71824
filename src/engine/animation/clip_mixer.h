#pragma once

#include <span>
#include <vector>

#include "engine/animation/animation_clip.h"
#include "engine/core/ref.h"

namespace engine {

class Transform;

/// Blends clips in layers and writes the result to a tree of objects. It only touches what a clip drives, and
/// puts a property back as it found it once no clip does.
class ClipMixer {
public:
    /// What shows through where the clips' weights add up to less than 1.
    enum class Ground { RestPose, CurrentPose };

    /// Adds a clip's pose to the open layer, whose weights add up to 1 at most. A mask names the objects to drive.
    void Add(SceneObject& root, const AnimationClip& clip, float time, float weight,
             std::span<const AnimationId> mask = {});
    /// Lays the open layer over those before it, and opens another.
    void EndLayer(Ground ground = Ground::RestPose);
    /// Writes the layers to the objects, and starts afresh.
    void Apply(Ground ground = Ground::RestPose);

    /// Puts back what it drove and forgets the objects, so that they are looked up again.
    void Release();

private:
    struct Slot {
        const Channel* channel;
        Ref<Transform> target;
        Vector4 rest{0};
        Vector4 value{0};
        Vector4 layerSum{0};
        float layerWeight = 0;
        bool isDriven = false;
        bool wasDriven = false;
    };

    Slot& SlotFor(SceneObject& root, const Channel& channel);

    std::vector<Slot> _slots;
    /// For each channel's index, one more than its slot's; 0 until a clip needs it.
    std::vector<std::size_t> _slotNumbers;
};

}  // namespace engine
