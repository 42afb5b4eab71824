#pragma once

#include <vector>

#include "engine/physics/mesh_slicer.h"
#include "engine/world/component.h"

namespace engine {

/// Breaks the mesh of the MeshRenderer on its object into fragments. Each is a child object on the same layer, with
/// a centred pivot and a renderer that looks like the whole's, and can be given a Fracture of its own.
/// Hiding the whole, and giving the fragments colliders and bodies, is up to the caller.
class Fracture : public Component {
public:
    SliceSettings settings;

    /// Makes a new set of fragments and returns it. Earlier sets stay.
    std::vector<Ref<SceneObject>> Shatter();

    std::vector<Ref<SceneObject>> LastFragments() const;
    std::vector<Ref<SceneObject>> AllFragments() const;
    void DeleteLastFragments();
    void DeleteAllFragments();

private:
    std::vector<std::vector<Ref<SceneObject>>> _sets;
};

}  // namespace engine
