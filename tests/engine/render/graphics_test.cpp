/*
 * Renders small scenes into an offscreen window of 200 by 200 pixels and checks single pixels,
 * whole pictures and the counters of triangles and draw calls. A test places renderers, lights or
 * canvases and then probes a spot by its world position or its pixel. A probe captures a new
 * picture, so a change to the scene shows without a world step in between. The quality settings
 * outlive a test, so the fixture puts them back when it ends.
 */
#include "engine/render/graphics.h"

#include "engine/core/screen.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/light.h"
#include "engine/render/line_renderer.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/quality.h"
#include "engine/render/screen_tint.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/render/sky.h"
#include "engine/render/sprite_renderer.h"
#include "engine/window/window.h"
#include "support/world_test.h"

namespace engine {
namespace {

constexpr Color kRed{1, 0, 0, 1};
constexpr Color kGreen{0, 1, 0, 1};
constexpr Color kBlue{0, 0, 1, 1};

MATCHER_P(Shows, color, "") {
    *result_listener << fmt::format("which is ({:.2f}, {:.2f}, {:.2f})", arg.r, arg.g, arg.b);
    // Alpha is left out; 0.05 is the distance in red, green and blue together.
    return Distance(Vector3(arg.r, arg.g, arg.b), Vector3(color.r, color.g, color.b)) < 0.05f;
}

struct TestCanvas final : DrawListSource {
    TestCanvas() { SetDrawn(true); }

    CanvasPlacement Placement() const override { return placement; }
    // The content is copied, so it is still there for the next picture.
    void FillDrawList(DrawList& list) override { list = content; }

    CanvasPlacement placement;
    DrawList content;
};

/// Looks straight down on ten units square, against black, at 20 pixels a unit.
class GraphicsTest : public support::WorldTest {
protected:
    GraphicsTest() {
        camera.orthographic = true;
        camera.showSky = false;
        // Turned by 90 degrees about X, the camera looks down with +X to the right and +Z up in
        // the picture.
        camera.GetTransform().SetPositionAndRotation({0, 20, 0}, Euler(90, 0, 0));
    }
    ~GraphicsTest() override { Quality() = {}; }

    template <class T = MeshRenderer>
    T& Put(Vector3 position) {
        T& component = Spawn<T>();
        component.GetTransform().SetPosition(position);
        return component;
    }

    MeshRenderer& PutMesh(Vector3 position, MeshPtr mesh, MaterialPtr material = nullptr) {
        MeshRenderer& renderer = Put(position);
        renderer.mesh = std::move(mesh);
        renderer.SetMaterial(std::move(material));
        return renderer;
    }

    MeshRenderer& PutTile(Vector3 position, Color color) {
        return PutMesh(position, MakePlaneMesh({2, 2}), MakeUnlitMaterial(color));
    }

    /// White ground, with a sun that throws each shadow as far along +X as its caster is high.
    void AddSunAndGround() {
        Spawn<Light>().GetTransform().SetForward({1, -1, 0});
        PutMesh(kZero, MakePlaneMesh({100, 100}), MakeLitMaterial({0.7f, 0.7f, 0.7f, 1}));
    }

    Color OnScreen(int x, int y) { return ToColor(graphics.Capture().Pixel(x, y)); }

    // Takes a spot at height 0. Seen orthographically from straight above, a thing at another
    // height over that spot covers the same pixel.
    Color At(float x, float z) {
        const Vector3 point = camera.WorldToScreenPoint({x, 0, z});
        return OnScreen(FloorToInt(point.x), FloorToInt(point.y));
    }

    // Compares the spot with one near the corner of the view, which has to be in the picture and
    // in full light for the answer to mean anything.
    bool IsShaded(float x, float z) { return At(x, z).r < At(-4.5f, -4.5f).r - 0.1f; }

    // The window comes before the graphics it provides, as members are initialised in this order.
    Window window{{.width = 200, .height = 200, .offscreen = true}};
    Graphics& graphics = window.GetGraphics();
    Camera& camera = Spawn<Camera>();
};

TEST_F(GraphicsTest, DrawsThingsWhereTheCameraSaysTheyAre) {
    camera.orthographic = false;
    PutTile({3, 0, 4}, kRed);
    EXPECT_THAT(At(3, 4), Shows(kRed));
    EXPECT_THAT(At(-3, 4), Shows(kBlack));
    EXPECT_THAT(At(3, -4), Shows(kBlack));
}

TEST_F(GraphicsTest, SkipsDisabledMaskedAndDestroyedRenderers) {
    PutTile({-3, 0, 0}, kRed).SetEnabled(false);
    PutTile(kZero, kRed).GetObject().SetLayer("Hidden");
    camera.cullingMask = ~LayerMask::Of({"Hidden"});
    Destroy(PutTile({3, 0, 0}, kRed).GetObject());
    Step();
    graphics.DrawFrame();
    EXPECT_EQ(graphics.Counters().triangles, 0);
}

TEST_F(GraphicsTest, HundredsOfMaterialsShareADrawCallAndWhatIsOutOfViewCostsNothing) {
    const MeshPtr box = MakeBoxMesh(Vector3(0.2f));
    for (int i = 0; i < 400; ++i) {
        // The grid runs from -4 to 3.6 and fits into the view of -5 to 5; its twin 50 units to the
        // right is wholly outside.
        const Vector3 place(i % 20 * 0.4f - 4, 0, i / 20 * 0.4f - 4);
        PutMesh(place, box).OwnMaterial()->color = {i / 400.0f, 0, 0, 1};
        PutMesh(place + Vector3(50, 0, 0), box);
    }
    graphics.DrawFrame();
    EXPECT_EQ(graphics.Counters().drawCalls, 1);
    // A box has 12 triangles, and the bottom's 2 are left out.
    EXPECT_EQ(graphics.Counters().triangles, 400 * 10) << "seen from above, no bottom can show";
}

TEST_F(GraphicsTest, BlendsFarToNearAndFadesOpaqueMaterials) {
    PutTile({0, 2, 0}, kRed.WithAlpha(0.5f));
    PutTile({0, 1, 0}, kBlue);
    // The red tile is nearer but was put in place first, so drawing in order of creation would let
    // the blue cover it. Half red over full blue gives (0.5, 0, 0.5).
    EXPECT_THAT(At(0, 0), Shows(Color{0.5f, 0, 0.5f}));

    Material& cover = *PutTile({0, 3, 0}, kGreen).OwnMaterial();
    cover.blend = Blend::Opaque;
    EXPECT_THAT(At(0, 0), Shows(kGreen));
    cover.color.a = 0.5f;
    // Half green over (0.5, 0, 0.5) gives (0.25, 0.5, 0.25): an alpha below 1 blends even though
    // the material says opaque.
    EXPECT_THAT(At(0, 0), Shows(Color{0.25f, 0.5f, 0.25f}));
    cover.blend = Blend::Additive;
    EXPECT_THAT(At(0, 0), Shows(Color{0.5f, 0.5f, 0.5f}));
}

TEST_F(GraphicsTest, ADepthMaskHidesOnlyWhatComesLaterInTheQueue) {
    PutTile({0, 3, 0}, kWhite).OwnMaterial()->blend = Blend::DepthOnly;
    Material& beneath = *PutTile(kZero, kRed).OwnMaterial();
    // In the opaque queue the red tile is drawn before the mask, so its colour is already in place
    // when the mask writes its depth.
    beneath.renderQueue = Material::kOpaqueQueue;
    EXPECT_THAT(At(0, 0), Shows(kRed));
    // Now the tile comes after the mask, fails against the nearer depth and leaves the black
    // background.
    beneath.renderQueue = 3002;
    EXPECT_THAT(At(0, 0), Shows(kBlack));
}

TEST_F(GraphicsTest, TexturesFollowEditsOffsetsAndOverrides) {
    const auto texture = std::make_shared<Texture>(2, 1, ToColor32(kRed));
    // Without smoothing, each half of the tile shows one texel in its pure colour.
    texture->smooth = false;
    MeshRenderer& tile = PutMesh(kZero, MakePlaneMesh({4, 4}), MakeUnlitMaterial(kWhite, texture));
    PutMesh({4, 0, 4}, tile.mesh, tile.SharedMaterial());
    EXPECT_THAT(At(1, 0), Shows(kRed));

    texture->SetPixel(1, 0, ToColor32(kGreen));
    EXPECT_THAT(At(1, 0), Shows(kGreen));
    EXPECT_THAT(At(-1, 0), Shows(kRed));
    // Half a texture's width brings texel 1 onto the left half. The tile has a material of its own
    // from here on, and the shared one keeps its offset.
    tile.OwnMaterial()->textureOffset = {0.5f, 0};
    EXPECT_THAT(At(-1, 0), Shows(kGreen));
    tile.overrides.SetTexture(material_property::kBaseMap, std::make_shared<Texture>(1, 1, ToColor32(kBlue)));
    EXPECT_THAT(At(-1, 0), Shows(kBlue));
    // This spot is on the left half of the second tile, which would show green had the offset
    // reached it, or blue had the override.
    EXPECT_THAT(At(3, 4), Shows(kRed)) << "the renderer that shares the material must not change";
}

TEST_F(GraphicsTest, NamedFloatsChangeTheSurface) {
    const std::pair<std::string_view, float> cases[] = {{material_property::kIndirectIntensity, 0.5f},
                                                        {material_property::kColorMaskStrength, 1.0f},
                                                        {material_property::kShineOffset, 0.0f}};
    MeshRenderer& tile = PutMesh(kZero, MakePlaneMesh({4, 4}));
    const Color plain = At(0, 0);
    for (const auto& [name, value] : cases) {
        // Clears the value of the last case, so that each name is tested alone.
        tile.overrides = {};
        tile.overrides.SetFloat(name, value);
        EXPECT_THAT(At(0, 0), testing::Not(Shows(plain))) << name;
    }
}

TEST_F(GraphicsTest, EachPartOfAMeshTakesTheMaterialOfItsSlotAlsoWhenMirrored) {
    MeshRenderer& tile = PutMesh(kZero, MakePlaneMesh({4, 4}));
    // The plane has two triangles, so the one that starts at index 3 becomes a part of its own and
    // takes slot 1.
    tile.mesh->partStarts = {3};
    for (const int slot : {0, 1}) {
        tile.SetMaterial(MakeLitMaterial(slot == 0 ? kRed : kGreen), slot);
        tile.OwnMaterial(slot)->glow = 1;
    }
    EXPECT_THAT(At(-1, 1), Shows(kRed));
    EXPECT_THAT(At(1, -1), Shows(kGreen));
    // Mirroring along X takes the red corner from (-1, 1) to (1, 1). It also reverses the order in
    // which a triangle's corners run, which must not hide the tile.
    tile.GetTransform().SetLocalScale({-1, 1, 1});
    EXPECT_THAT(At(1, 1), Shows(kRed));
}

TEST_F(GraphicsTest, ShadowsFollowSceneryThatMovesOrGoes) {
    AddSunAndGround();
    MeshRenderer& box = PutMesh({0, 3, 0}, MakeBoxMesh());
    // From height 3 the shadow lands three units along +X, where the box itself does not cover the
    // ground.
    EXPECT_TRUE(IsShaded(3, 0));

    box.GetTransform().SetPosition({0, 3, 3});
    EXPECT_FALSE(IsShaded(3, 0));
    EXPECT_TRUE(IsShaded(3, 3));

    // The view ends at -5, so the box is outside it, but its shadow falls at -7 + 7 = 0.
    box.GetTransform().SetPosition({-7, 7, 0});
    EXPECT_TRUE(IsShaded(0, 0)) << "a caster out of view still throws its shadow into it";
    box.castShadows = false;
    EXPECT_FALSE(IsShaded(0, 0));
    box.castShadows = true;
    Quality().shadows = ShadowMode::Off;
    EXPECT_FALSE(IsShaded(0, 0));
}

TEST_F(GraphicsTest, SceneryIsDrawnIntoTheShadowMapOnceButAgainWhenItFadesOrTheCameraLeaves) {
    AddSunAndGround();
    MeshRenderer& box = PutMesh({0, 3, 0}, MakeBoxMesh());
    PutMesh({30, 3, 0}, box.mesh);
    graphics.DrawFrame();
    // The counters are read after this second frame, because the first one also had to fill the
    // shadow map.
    graphics.DrawFrame();
    EXPECT_EQ(graphics.Counters().triangles, 10 + 2) << "the box without its bottom, and the ground";

    // The stored shadow map still holds the solid box, so it has to be drawn again for the shadow
    // to go.
    box.OwnMaterial()->color.a = 0.1f;
    EXPECT_FALSE(IsShaded(3, 0));
    camera.GetTransform().SetPosition({30, 20, 0});
    // The spot that IsShaded compares with is out of this view, so a lit one beside the shadow
    // serves instead. The box at 30 throws its shadow to 30 + 3.
    EXPECT_LT(At(33, 0).r, At(33, 3).r - 0.1f);
}

TEST_F(GraphicsTest, ASkinnedMeshAndItsShadowFollowTheBones) {
    AddSunAndGround();
    auto& body = Put<SkinnedMeshRenderer>({0, 2, 0});
    Transform& bone = body.GetObject().AddChild("Bone", {1, 0, 0}).GetTransform();
    body.mesh = MakeBoxMesh();
    body.mesh->colors.assign(body.mesh->positions.size(), kRed);
    body.mesh->boneIndices.assign(body.mesh->positions.size(), 0);
    body.bones = {bone};
    // Takes the present pose as the one at rest: the bone is one unit aside, yet the box stays at
    // the body until the bone moves.
    body.BindToCurrentPose();
    EXPECT_LT(At(0, 0).g, 0.05f);

    bone.SetLocalPosition({1, 0, 2});
    EXPECT_GT(At(0, 0).g, 0.5f);
    EXPECT_LT(At(0, 2).g, 0.05f);
    // The box is now at z = 2, and from height 2 its shadow lands at x = 2.
    EXPECT_TRUE(IsShaded(2, 2));
}

/// Boxes side by side along X, in one mesh; with two of them or more, each half follows a bone of its own.
MeshPtr MakeRowOfBoxes(int count) {
    auto row = std::make_shared<Mesh>();
    const MeshPtr box = MakeBoxMesh();
    for (int i = 0; i < count; ++i) {
        // A box's indices start at 0, so each copy's are raised by the number of vertices already
        // in the row.
        const auto first = static_cast<std::uint32_t>(row->positions.size());
        for (const Vector3& corner : box->positions) row->positions.push_back(corner + Vector3(i * 1.5f, 0, 0));
        for (const std::uint32_t index : box->indices) row->indices.push_back(first + index);
        // Of ten boxes, the first five follow bone 0 and the others bone 1.
        row->boneIndices.insert(row->boneIndices.end(), box->positions.size(), i < count / 2 ? 0 : 1);
    }
    row->RecalculateNormals();
    row->GroupByFacing();
    return row;
}

// Draws the same scene with and without the facing groups that let triangles be left out, and
// demands equal pictures at a clearly lower count. Turned, mirrored, long and skinned meshes are
// in it because each makes it harder to tell which way a triangle faces.
TEST_F(GraphicsTest, SkipsOnlyTrianglesThatCouldNotShowInThePictureOrTheShadows) {
    AddSunAndGround();
    MeshRenderer& turned = PutMesh({-2, 1, -1}, MakeBoxMesh());
    turned.GetTransform().SetLocalEulerAngles({30, 40, 10});
    MeshRenderer& mirrored = PutMesh({2, 1, -1}, MakeBoxMesh());
    mirrored.GetTransform().SetLocalScale({-1, 0.5f, 2});
    MeshRenderer& row = PutMesh({-7, 0.5f, 2}, MakeRowOfBoxes(10));
    auto& body = Put<SkinnedMeshRenderer>({-1, 1, 4});
    const MeshPtr bodyMesh = MakeRowOfBoxes(2);
    body.mesh = bodyMesh;
    Transform& hip = body.GetObject().AddChild("Hip").GetTransform();
    Transform& knee = body.GetObject().AddChild("Knee").GetTransform();
    body.bones = {hip, knee};
    body.BindToCurrentPose();
    hip.SetLocalScale({-1, 1.5f, 0.5f});  // Mirrored, unlike the body: the queue does not turn its corners round.
    knee.SetLocalEulerAngles({0, 70, 20});

    const auto draw = [this] {
        Quality().shadowMapSize = 512;  // A new map, so that every caster is drawn into it again.
        graphics.DrawFrame();
        Quality().shadowMapSize = 1024;
        return std::pair(graphics.Capture(), graphics.Counters().triangles);
    };
    for (const bool perspective : {true, false}) {
        SCOPED_TRACE(perspective ? "perspective" : "orthographic");
        camera.orthographic = !perspective;
        camera.GetTransform().SetPositionAndRotation(perspective ? Vector3(0, 5, -6) : Vector3(0, 20, 0),
                                                     Euler(perspective ? 40 : 90, 0, 0));
        // The body gets a new mesh each time, and so a new coarse one for its shadow, grouped or not like it.
        for (const MeshRenderer* renderer : {&turned, &mirrored, &row}) renderer->mesh->GroupByFacing();
        body.mesh = std::make_shared<Mesh>(*bodyMesh);
        const auto [skipping, fewer] = draw();

        for (const MeshRenderer* renderer : {&turned, &mirrored, &row}) renderer->mesh->facingGroups.clear();
        // Works on a copy, so that clearing the groups leaves bodyMesh grouped for the next pass.
        body.mesh = std::make_shared<Mesh>(*bodyMesh);
        body.mesh->facingGroups.clear();
        const auto [drawingAll, all] = draw();
        EXPECT_LT(fewer, all * 3 / 4);
        // Compared pixel for pixel with no tolerance, since a single missing triangle may change
        // very little.
        EXPECT_TRUE(std::ranges::equal(skipping.Pixels(), drawingAll.Pixels()));
    }
}

TEST_F(GraphicsTest, NightDimsTheSkyAndTheGroundExceptUnderASpot) {
    PutMesh(kZero, MakePlaneMesh({8, 8}));
    camera.showSky = true;
    const MaterialPtr sky = MakeSkyMaterial();
    SetSkybox(sky);
    const Color day = At(3, 3);
    // The ground ends at 4, so this probe looks past it, straight down at the lowest part of the
    // sky.
    EXPECT_THAT(At(4.5f, 0), Shows(kDaySky.nadir));

    sky->SetFloat(material_property::kSkyTransition, 1);
    auto& spot = Put<Light>({0, 5, 0});
    spot.GetTransform().SetForward(kDown);
    spot.kind = Light::Kind::Spot;
    spot.intensity = 5;
    EXPECT_THAT(At(4.5f, 0), Shows(kNightSky.nadir));
    // This spot is about 4.2 units from the point right below the lamp, too far out for its light
    // to make up for the night.
    EXPECT_LT(At(3, 3).r, day.r - 0.1f);
    EXPECT_GT(At(0, 0).r, day.r);
}

TEST_F(GraphicsTest, TintsColourTheSceneByWeightButNotTheOverlay) {
    PutTile(kZero, kWhite);
    TestCanvas canvas;
    canvas.content.AddRect({}, {{0, 0}, {20, 20}}, kWhite);
    auto& tint = Spawn<ScreenTint>();
    tint.filter = kRed;
    tint.vignette = kBlue;
    tint.weight = 0.5f;
    EXPECT_THAT(At(0, 0), Shows(Color{1, 0.5f, 0.5f}));
    // There is just black background here, so the filter has nothing to colour and the vignette's
    // blue shows at nearly its weight of 0.5.
    EXPECT_THAT(OnScreen(199, 199), Shows(Color{0, 0, 0.48f}));
    EXPECT_THAT(OnScreen(5, 5), Shows(kWhite));
}

TEST_F(GraphicsTest, ACameraDrawsItsLayerIntoATextureThatTheInterfaceShows) {
    PutTile({0, 0, 0.5f}, kGreen).GetObject().SetLayer("Preview");
    camera.cullingMask = ~LayerMask::Of({"Preview"});
    auto& preview = Put<Camera>({0, 2, 0});
    preview.GetTransform().SetEulerAngles({90, 0, 0});
    preview.cullingMask = LayerMask::Of({"Preview"});
    preview.targetTexture = std::make_shared<Texture>(32, 32);

    TestCanvas canvas;
    canvas.content.AddRect({}, {{0, 0}, {50, 50}}, kRed);
    // Covers the red rectangle, which shows through where the texture is clear. The tile begins at
    // z = -0.5, so the lowest strip of the preview is empty.
    canvas.content.AddRect({.texture = preview.targetTexture}, {{0, 0}, {50, 50}}, kWhite);
    EXPECT_THAT(OnScreen(25, 40), Shows(kGreen));
    EXPECT_THAT(OnScreen(25, 5), Shows(kRed)) << "the background of the texture is clear";
    EXPECT_THAT(At(0, 0), Shows(kBlack));
}

TEST_F(GraphicsTest, CanvasesAreBatchedWithoutChangingWhatCoversWhat) {
    const DrawStyle icon{.texture = std::make_shared<Texture>(1, 1)};
    TestCanvas front, back;
    // The front canvas is created first, so it is this order and not the creation that puts it on
    // top.
    front.placement.sortingOrder = 1;
    for (float x = 0; x < 200; x += 20) {
        back.content.AddRect({}, {{x, 0}, {x + 18, 60}}, kRed);
        // Plain and textured rectangles alternate, but the columns do not overlap, so all the reds
        // can be drawn first and then all the greens. That makes two calls instead of twenty, and
        // the blue on top needs a third.
        back.content.AddRect(icon, {{x, 20}, {x + 18, 60}}, kGreen);
    }
    front.content.AddRect({}, {{0, 40}, {200, 60}}, kBlue);
    EXPECT_THAT(OnScreen(190, 10), Shows(kRed));
    EXPECT_THAT(OnScreen(190, 30), Shows(kGreen));
    EXPECT_THAT(OnScreen(190, 50), Shows(kBlue));
    EXPECT_EQ(graphics.Counters().drawCalls, 3);
}

TEST_F(GraphicsTest, StylesClipGreyAndOutline) {
    // The distance rises evenly from left to right, so the glyph's edge is in the middle.
    const auto ramp = std::make_shared<Texture>(100, 1);
    for (int x = 0; x < 100; ++x) ramp->SetPixel(x, 0, ToColor32(kWhite.WithAlpha(x / 99.0f)));
    TestCanvas canvas;
    canvas.content.AddRect({.texture = ramp,
                            .clip = Rect{{0, 0}, {80, 20}},
                            .distanceField = true,
                            .outlineWidth = 0.2f,
                            .outlineColor = kBlue},
                           {{0, 0}, {100, 20}}, kRed);
    canvas.content.AddRect({.grey = true}, {{0, 50}, {20, 70}}, kRed);

    // The glyph's edge is where alpha is 0.5, near x = 50. An outline of 0.2 starts at 0.3, near x
    // = 30, and the clip leaves out pixel 80 but keeps 79.
    const std::pair<int, Color> across[] = {{27, kBlack}, {33, kBlue}, {47, kBlue},
                                            {53, kRed},   {79, kRed},  {80, kBlack}};
    for (const auto& [x, color] : across) EXPECT_THAT(OnScreen(x, 10), Shows(color)) << x;
    EXPECT_THAT(OnScreen(10, 60), Shows(Color{0.3f, 0.3f, 0.3f}));
}

TEST_F(GraphicsTest, AWorldCanvasIsHiddenBySolidsUnlessItIsOnTop) {
    PutTile({0, 2, 0}, kGreen).OwnMaterial()->blend = Blend::Opaque;
    TestCanvas canvas;
    // At a scale of 0.1 the rectangle's 60 units become 6 in the world. It lies flat at height 0,
    // so the tile at height 2 covers its middle and leaves (2, 2) free.
    canvas.placement = {.overlay = false, .toWorld = Compose(kZero, Euler(90, 0, 0), Vector3(0.1f))};
    canvas.content.AddRect({}, {{-30, -30}, {30, 30}}, kRed);
    EXPECT_THAT(At(2, 2), Shows(kRed));
    EXPECT_THAT(At(0, 0), Shows(kGreen));
    canvas.placement.alwaysOnTop = true;
    EXPECT_THAT(At(0, 0), Shows(kRed));
}

TEST_F(GraphicsTest, DrawsSpritesLinesTrailsAndParticles) {
    auto& sprite = Put<SpriteRenderer>({-3, 0, 3});
    sprite.sprite = MakeSprite(std::make_shared<Texture>(100, 100, ToColor32(kRed)));
    sprite.faceCamera = true;
    auto& line = Spawn<LineRenderer>();
    // The point given twice makes a stretch of no length, which must not spoil the line; (3, 2) is
    // on the leg that follows it.
    line.points = {{0, 0, 3}, {3, 0, 3}, {3, 0, 3}, {3, 0, 1}};
    auto& trail = Put<TrailRenderer>({-4, 0, -3});
    trail.startWidth = 1;
    auto& particles = Put<ParticleSystem>({3, 0, -3});
    particles.Configure({.size = {1, 1}, .startColor = kBlue});
    particles.Emit(1);
    // For an overlay the position is in pixels, so this is the middle of the screen and the size
    // is 10 pixels. As a place in the world it would be far out of view.
    auto& popupParticles = Put<ParticleSystem>({100, 100, 0});
    popupParticles.Configure({.size = {10, 10}, .startColor = kGreen});
    popupParticles.overlay = true;
    popupParticles.Emit(1);
    // This step runs while the trail is still at -4, so that the move to 0 leaves a stretch across
    // -2.
    Step();
    trail.GetTransform().SetPosition({0, 0, -3});

    EXPECT_THAT(At(-3, 3), Shows(kRed));
    EXPECT_THAT(At(3, 2), Shows(kWhite));
    EXPECT_THAT(At(-2, -3), Shows(kWhite));
    EXPECT_THAT(At(3, -3), Shows(kBlue));
    EXPECT_THAT(OnScreen(100, 100), Shows(kGreen));
    RunFor(trail.time + 0.1f);
    EXPECT_THAT(At(-2, -3), Shows(kBlack));
}

TEST_F(GraphicsTest, FollowsTheScreenSizeAndTheQualityLevel) {
    // Turned by 20 degrees, the tile has slanted edges, where smoothing leaves pixels between
    // black and white.
    PutTile(kZero, kWhite).GetTransform().SetEulerAngles({0, 20, 0});
    const auto hasSmoothEdges = [this] {
        const Texture picture = graphics.Capture();
        return std::ranges::any_of(picture.Pixels(), [](Color32 pixel) { return pixel.r > 0 && pixel.r < 255; });
    };
    Screen::SetSize(90, 160);
    EXPECT_EQ(graphics.Capture().Size(), Vector2(90, 160));
    EXPECT_TRUE(hasSmoothEdges());
    Quality().SetLevel(QualitySettings::kLowLevel);
    EXPECT_FALSE(hasSmoothEdges());
}

TEST_F(GraphicsTest, AScreenshotThatCannotBeWrittenSaysSo) {
    // On Linux this device can be opened but refuses writes for want of space, so the failure
    // shows up while writing and not on opening.
    EXPECT_FALSE(graphics.Capture().SavePng("/dev/full"));
    EXPECT_EQ(Logged("/dev/full"), 1);
}

}  // namespace
}  // namespace engine
