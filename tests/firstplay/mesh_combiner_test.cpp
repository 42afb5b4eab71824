/*
 * Combines boxes held by separate renderers into one mesh and checks its vertices, indices and
 * bounds against values worked out from the sources' positions.
 */
#include "firstplay/onboarding/mesh_combiner.h"

#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "support/world_test.h"

namespace game {
namespace {

class MeshCombinerTest : public support::WorldTest {
protected:
    engine::MeshRenderer& Holder(engine::Vector3 position, engine::MeshPtr mesh) {
        engine::SceneObject& object = engine::SceneObject::Create("Holder");
        object.GetTransform().SetPosition(position);
        auto& renderer = object.AddComponent<engine::MeshRenderer>();
        renderer.mesh = std::move(mesh);
        return renderer;
    }
};

TEST_F(MeshCombinerTest, BakesTheSourcesWhereTheyStandIntoOnePartOfANewMesh) {
    const engine::MeshPtr box = engine::MakeBoxMesh();
    auto& combiner = Spawn<MeshCombiner>();
    // The third source has no mesh and must be skipped, which is why the counts below are those of
    // two boxes, not three.
    combiner.sourceMeshFilters = {Holder({10, 0, 0}, box), Holder({0, 0, -4}, engine::MakeBoxMesh({2, 2, 2})),
                                  Holder({0, 0, 0}, nullptr)};
    const engine::MeshPtr shown = engine::MakeBoxMesh();
    // The target already shows a mesh and stands 5 units up. It must get a new mesh rather than
    // have the old one changed, and its own position does not shift the baked vertices.
    combiner.targetMeshFilter = Holder({0, 5, 0}, shown);

    combiner.CombineMeshes();

    const engine::MeshPtr combined = combiner.targetMeshFilter->mesh;
    ASSERT_NE(combined, shown);
    const size_t count = box->positions.size();
    ASSERT_EQ(combined->positions.size(), 2 * count);
    EXPECT_EQ(combined->normals.size(), 2 * count);
    EXPECT_EQ(combined->colors.size(), 2 * count);
    EXPECT_EQ(combined->indices.size(), 2 * box->indices.size());
    EXPECT_EQ(combined->PartCount(), 1);
    // The second source's triangles use its own vertices, in world space.
    EXPECT_EQ(combined->indices[box->indices.size()], box->indices[0] + count);
    EXPECT_EQ(combined->positions[0], box->positions[0] + engine::Vector3(10, 0, 0));
    EXPECT_EQ(combined->positions[count], box->positions[0] * 2.0f + engine::Vector3(0, 0, -4));
    // The unit box at x = 10 reaches 10.5, and the box of size 2 at z = -4 spans -5 to -3 and -1
    // to 1 on the other axes. Together they give these corners.
    EXPECT_EQ(combined->bounds.min, engine::Vector3(-1, -1, -5));
    EXPECT_EQ(combined->bounds.max, engine::Vector3(10.5f, 1, 0.5f));
    // The sources keep their meshes.
    EXPECT_EQ(combiner.sourceMeshFilters[0]->mesh, box);
}

}  // namespace
}  // namespace game
