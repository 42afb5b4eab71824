/*
 * Cuts meshes into pieces and checks them by volume, then lets the Fracture component turn such
 * pieces into scene objects. The slicer tests need no world and repeat over seeds, feeding a piece
 * back in as the next whole. The fixture tests follow the fragments through their life: they must
 * cover the original, be deleted set by set, and behave as physical bodies while tweens shrink
 * them.
 */
#include "engine/physics/fracture.h"

#include "engine/render/mesh_renderer.h"
#include "physics_test.h"

namespace engine {
namespace {

/// Comes out the same from every apex only when the mesh is closed.
float Volume(const Mesh& mesh, Vector3 apex = kZero) {
    float volume = 0;
    for (size_t i = 0; i < mesh.indices.size(); i += 3) {
        const auto corner = [&](size_t n) { return mesh.positions[mesh.indices[i + n]] - apex; };
        // Adds the signed volume of the tetrahedron between the triangle and the apex. Triangles
        // facing away from the apex count as positive and those facing it as negative, so the
        // space between an outside apex and the mesh cancels out.
        volume += Dot(corner(0), Cross(corner(1), corner(2))) / 6;
    }
    return volume;
}

TEST(MeshSlicerTest, PiecesAreClosedCentredAndFillTheWholeAlsoWhenSlicedAgain) {
    for (uint32_t seed = 0; seed < 20; ++seed) {
        MeshPtr whole = MakeBoxMesh({2, 2, 1});
        // The last piece of each round is the whole of the next, so sliced surfaces are sliced
        // again. The final amount of 1 must give back the entire volume in a single piece.
        for (const int amount : {15, 4, 1}) {
            const auto pieces = SliceMesh(*whole, {.amount = amount}, seed);
            ASSERT_EQ(std::ssize(pieces), amount);
            float total = 0;
            for (const MeshPiece& piece : pieces) {
                const float volume = Volume(*piece.mesh);
                // Rules out slivers: each piece holds more than an eighth of an equal share. For
                // the first box, with a volume of 4 and 15 pieces, that is 4 / 15 / 8 = 0.033.
                EXPECT_GT(volume, Volume(*whole) / amount / 8);
                EXPECT_NEAR(Volume(*piece.mesh, {3, 2, 1}), volume, 1e-3f);
                // The mesh is centred on its own origin, and its place within the whole is carried
                // by the pivot.
                EXPECT_THAT(piece.mesh->bounds.Center(), IsAt(0, 0, 0));
                EXPECT_TRUE(whole->bounds.Contains(piece.pivot));
                total += volume;
            }
            EXPECT_NEAR(total, Volume(*whole), 1e-3f);
            whole = pieces.back().mesh;
        }
    }
}

TEST(MeshSlicerTest, SplintersRunAlongTheirAxis) {
    Vector3 size;
    for (const MeshPiece& piece : SliceMesh(*MakeBoxMesh(), {.axis = Axis::Z, .strength = 0.75f}, 1)) {
        // Sums the extents over all pieces, so single odd shapes do not matter, only the overall
        // stretch along Z.
        size += piece.mesh->bounds.Size();
    }
    EXPECT_GT(size.z, 1.5f * std::max(size.x, size.y));
}

class FractureTest : public PhysicsTest {
protected:
    FractureTest() { renderer.mesh = MakeBoxMesh(); }

    SceneObject& block = Place({3, 2, 0});
    MeshRenderer& renderer = block.AddComponent<MeshRenderer>();
    Fracture& fracture = block.AddComponent<Fracture>();
};

TEST_F(FractureTest, FragmentsStandInForTheWholeAndAreDeletedBySet) {
    block.GetTransform().SetLocalScale({2, 1, 3});
    renderer.SetMaterial(MakeLitMaterial(kBlack));
    const auto first = fracture.Shatter();
    // Starts at the block's position, which lies inside the covered box and so cannot widen it.
    // With a scale of (2, 1, 3) the unit box around (3, 2, 0) reaches from (2, 1.5, -1.5) to (4,
    // 2.5, 1.5).
    Bounds covered{{3, 2, 0}, {3, 2, 0}};
    for (const auto& fragment : first) {
        covered.Enclose(fragment->GetComponent<MeshRenderer>()->WorldBounds());
        EXPECT_EQ(fragment->GetComponent<MeshRenderer>()->SharedMaterial(), renderer.SharedMaterial());
    }
    EXPECT_THAT(covered.min, IsAt(2, 1.5f, -1.5f));
    EXPECT_THAT(covered.max, IsAt(4, 2.5f, 1.5f));

    // A fragment can be shattered in turn by a Fracture of its own. These splinters are not among
    // the 30 counted below, which are the block's two sets, but they must go when their parent
    // fragment is deleted.
    const auto splinters = first[0]->AddComponent<Fracture>().Shatter();
    const auto second = fracture.Shatter();
    EXPECT_EQ(fracture.AllFragments().size(), 30u);
    fracture.DeleteLastFragments();
    Step();
    EXPECT_FALSE(second[0]);
    // With the second set deleted, the first becomes the last one again.
    EXPECT_EQ(fracture.LastFragments(), first);
    fracture.DeleteAllFragments();
    Step();
    EXPECT_FALSE(splinters[0]);
    EXPECT_EQ(block.GetTransform().ChildCount(), 0);
}

TEST_F(FractureTest, BlastedFragmentsLandNearbyWhileTheyShrink) {
    Floor();
    for (const auto& fragment : fracture.Shatter()) {
        auto& collider = fragment->AddComponent<MeshCollider>();
        collider.SetConvex(true);
        AddBody(collider).AddExplosionForce(200, block.GetTransform().Position());
        // InBack first swings the other way, so the fragments grow a little before they shrink to
        // half size.
        tween::Scale(fragment->GetTransform(), Vector3(0.5f), 0.25f).Ease(Ease::InBack);
        tween::Scale(fragment->GetTransform(), kZero, 0.35f).Delay(2.5f);
    }
    // Stops just before the second tween starts at 2.5 seconds, so the fragments are measured at
    // half size. One second later that tween, over at 2.85, has brought their scale to zero.
    RunFor(2.4f);
    for (const auto& fragment : fracture.AllFragments()) {
        const Vector3 position = fragment->GetTransform().Position();
        EXPECT_GT(position.y, -0.1f);
        EXPECT_LT(position.y, 0.4f);
        EXPECT_LT(Distance(position, {3, 0, 0}), 9);
    }
    RunFor(1);
    for (const auto& fragment : fracture.AllFragments()) EXPECT_NEAR(fragment->GetTransform().Position().y, 0, 0.3f);
}

}  // namespace
}  // namespace engine
