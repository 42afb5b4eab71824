/*
 * Cuts the mesh of the object's renderer into pieces and spawns them as child objects, keeping the
 * results in sets, one for each successful shatter, newest last. The sets hold references, so a
 * fragment destroyed elsewhere stays in its set as an empty reference and is skipped when a list
 * is handed out. Deletion works from the newest set back.
 */
#include "engine/physics/fracture.h"

#include <limits>

#include "engine/core/log.h"
#include "engine/math/random.h"
#include "engine/render/mesh_renderer.h"
#include "engine/world/scene_object.h"

namespace engine {
namespace {

SceneObject& MakeFragment(const MeshRenderer& whole, const MeshPiece& piece) {
    SceneObject& fragment = whole.GetObject().AddChild("Fragment", piece.pivot);
    fragment.SetLayer(whole.GetObject().Layer());

    auto& renderer = fragment.AddComponent<MeshRenderer>();
    renderer.mesh = piece.mesh;
    renderer.SetMaterial(whole.SharedMaterial());
    renderer.overrides = whole.overrides;
    renderer.castShadows = whole.castShadows;
    renderer.receiveShadows = whole.receiveShadows;
    return fragment;
}

void AppendLiving(const std::vector<Ref<SceneObject>>& set, std::vector<Ref<SceneObject>>& living) {
    for (const Ref<SceneObject>& fragment : set) {
        if (fragment) living.push_back(fragment);
    }
}

}  // namespace

std::vector<Ref<SceneObject>> Fracture::Shatter() {
    const Ref<MeshRenderer> whole = GetComponent<MeshRenderer>();
    if (!whole || !whole->mesh) {
        Log::Error("{}: nothing to shatter; give the object a MeshRenderer with a mesh", LogName());
        return {};
    }

    const auto seed = static_cast<uint32_t>(Random::Range(0, std::numeric_limits<int>::max()));
    std::vector<Ref<SceneObject>> fragments;
    for (const MeshPiece& piece : SliceMesh(*whole->mesh, settings, seed))
        fragments.push_back(MakeFragment(*whole, piece));
    // The caller gets a copy of the stored set. A mesh that yields no pieces still adds an empty
    // set, which the next DeleteLastFragments takes away.
    return _sets.emplace_back(std::move(fragments));
}

std::vector<Ref<SceneObject>> Fracture::LastFragments() const {
    std::vector<Ref<SceneObject>> fragments;
    if (!_sets.empty()) AppendLiving(_sets.back(), fragments);
    return fragments;
}

std::vector<Ref<SceneObject>> Fracture::AllFragments() const {
    std::vector<Ref<SceneObject>> fragments;
    for (const auto& set : _sets) AppendLiving(set, fragments);
    return fragments;
}

// The set is dropped even when none of its fragments live any more, which is what ends the loop in
// DeleteAllFragments.
void Fracture::DeleteLastFragments() {
    for (const Ref<SceneObject>& fragment : LastFragments()) Destroy(*fragment);
    if (!_sets.empty()) _sets.pop_back();
}

void Fracture::DeleteAllFragments() {
    while (!_sets.empty()) DeleteLastFragments();
}

}  // namespace engine
